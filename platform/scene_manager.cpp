/*
 * Builds scenes on demand, keeps them by name and moves between them. A change calls hide(Will) on
 * the old scene and show(Will) on the new one, dissolves the old view, and then calls hide(Did)
 * and show(Did) from finishChange(). An overlay has a fade of its own and is kept apart from the
 * named scenes. Whatever is removed goes through discard(), which hides it at once and destroys it
 * in a later callback.
 */
#include "platform/scene_manager.h"

#include "platform/display/dissolve.h"
#include "platform/display/image.h"
#include "platform/display/rectangle.h"

#include <QDebug>

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

/// The files that the pictures under `item` will ask for at their first paint.
void listPictures(const QGraphicsItem &item, QList<std::pair<QString, QSizeF>> &pictures)
{
    if (const auto *image = dynamic_cast<const Image *>(&item))
        pictures.emplaceBack(image->file(), image->box().size());
    for (const QGraphicsItem *child : item.childItems())
        listPictures(*child, pictures);
}

} // namespace

struct SceneManager::Loaded {
    // The front never gets a lower layer than the view, even for an overlay.
    Loaded(Stage &stage, Layer layer, QString sceneName, std::unique_ptr<SceneModule> sceneModule)
        : name(std::move(sceneName))
        , scene(std::move(sceneModule))
        , view(stage, layer)
        , front(stage, std::max(layer, Layer::SceneFronts))
    {
        scene->create(view);
        scene->createFront(front);
        // Read only now, since the items exist once both create steps have run.
        QList<std::pair<QString, QSizeF>> pictures;
        listPictures(view, pictures);
        listPictures(front, pictures);
        stage.pictures().prefetch(pictures);
    }

    void setVisible(bool visible)
    {
        view.setVisible(visible);
        front.setVisible(visible);
    }

    void setTouchable(bool touchable)
    {
        // Disabling a group disables its children too, and Stage skips disabled objects when it
        // looks for one to touch.
        view.setEnabled(touchable);
        front.setEnabled(touchable);
    }

    QString name;
    // Members are destroyed in reverse order, so both groups go while the module still exists.
    std::unique_ptr<SceneModule> scene;
    Group view;
    Group front;
};

SceneManager::SceneManager(Stage &stage)
    : m_stage(stage), m_fade(stage.scheduler()), m_overlayFade(stage.scheduler())
{}

// Defined here because destroying the maps and pointers needs the complete type Loaded.
SceneManager::~SceneManager() = default;

void SceneManager::add(const QString &name, Factory factory)
{
    m_catalogue[name] = std::move(factory);
}

void SceneManager::gotoScene(const QString &name, Millis fade, const SceneParams &params)
{
    if (!has(name)) {
        qWarning().noquote() << "There is no scene named" << name;
        return;
    }
    if (name == currentName())
        return;
    // `m_leaving` has room for one scene. On going to C halfway from A to B, A must first be
    // hidden and told so, or it would stay visible.
    m_fade.finish();
    dropOverlay();
    m_stage.cancelTouch();

    if (m_current) {
        m_current->scene->hide(Phase::Will);
        m_current->setTouchable(false);
        m_current->view.setLayer(Layer::LeavingScene);
    }
    // load() runs before the exchange, so currentName() still gives the old scene while the new
    // one is being built.
    m_leaving = std::exchange(m_current, &load(name, params));
    // A kept scene was left hidden, disabled and on the leaving layer, so all three are set back.
    m_current->view.setLayer(Layer::CurrentScene);
    m_current->setVisible(true);
    m_current->setTouchable(true);
    m_current->scene->show(Phase::Will);
    if (!m_leaving) {
        finishChange();
        return;
    }
    auto *dissolve = new Dissolve;
    m_leaving->view.setGraphicsEffect(dissolve); // which takes it over
    m_fade.start(
        {fade, std::bind_front(&Dissolve::setProgress, dissolve), [this] { finishChange(); }});
}

SceneManager::Loaded &SceneManager::load(const QString &name, const SceneParams &params)
{
    // The parameters reach a scene only when it is built; one that is still loaded is returned as
    // it is.
    if (!m_loaded.contains(name)) {
        auto scene = m_catalogue[name](params);
        m_loaded[name] =
            std::make_unique<Loaded>(m_stage, Layer::CurrentScene, name, std::move(scene));
    }
    return *m_loaded[name];
}

void SceneManager::finishChange()
{
    // Cleared before hide(Did), so that a handler calling removeHidden() can already remove the
    // scene it has left.
    if (Loaded *left = std::exchange(m_leaving, nullptr)) {
        left->setVisible(false);
        // Deletes the Dissolve that the fade was driving, so it must not happen before the fade is
        // over.
        left->view.setGraphicsEffect(nullptr);
        left->scene->hide(Phase::Did);
    }
    m_current->scene->show(Phase::Did);
}

void SceneManager::removeHidden()
{
    for (auto &[name, loaded] : m_loaded) {
        if (loaded.get() != m_current && loaded.get() != m_leaving)
            discard(std::move(loaded));
    }
    // Discarded entries are now null. Erasing them inside the loop would invalidate its iterator.
    std::erase_if(m_loaded, [](const auto &entry) { return !entry.second; });
}

void SceneManager::discard(std::unique_ptr<Loaded> scene)
{
    scene->setVisible(false);
    m_discarded.push_back(std::move(scene));
    // The callback empties the whole list, so the latest one also serves scenes discarded shortly
    // before.
    m_disposal = m_stage.scheduler().after(0ms, [this] { m_discarded.clear(); });
}

void SceneManager::showOverlay(const QString &name, std::unique_ptr<SceneModule> overlay,
                               Millis fade)
{
    dropOverlay();
    m_stage.cancelTouch();
    m_overlay = std::make_unique<Loaded>(m_stage, Layer::Overlay, name, std::move(overlay));
    m_overlayFade.start({fade, [this](qreal progress) {
                             // Qt leaves a wholly transparent item out of its hit tests, and the
                             // overlay is modal at once.
                             m_overlay->view.setOpacity(std::max(progress, 0.002));
                         }});
}

void SceneManager::hideOverlay(Millis fade)
{
    if (!m_overlay)
        return;
    m_overlay->front.add<Shield>("fading", Qt::transparent); // it takes no more answers
    // An overlay hidden while still fading in starts from where it is: from 0.6, half the progress
    // gives 0.3.
    const qreal from = m_overlay->view.opacity();
    m_overlayFade.start(
        {fade, [this, from](qreal progress) { m_overlay->view.setOpacity(from * (1 - progress)); },
         [this] { dropOverlay(); }});
}

void SceneManager::dropOverlay()
{
    // Stopped first, because the steps of the fade use `m_overlay`, which is null after the move.
    m_overlayFade.stop();
    if (m_overlay)
        discard(std::move(m_overlay));
}

QString SceneManager::currentName() const
{
    return m_current ? m_current->name : QString();
}

QString SceneManager::overlayName() const
{
    return m_overlay ? m_overlay->name : QString();
}

QStringList SceneManager::loadedNames() const
{
    QStringList names;
    for (const auto &[name, loaded] : m_loaded)
        names << name;
    return names;
}

QList<const Group *> SceneManager::groupsShown() const
{
    QList<const Group *> groups;
    for (const Loaded *loaded : {m_current, m_overlay.get()}) {
        if (loaded)
            groups << &loaded->view << &loaded->front;
    }
    return groups;
}

} // namespace velmora
