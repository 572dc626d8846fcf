/*
 * Opens a warning box over the window without waiting for an answer; the box deletes itself on
 * closing, so no pointer is kept.
 */
#include "platform/services/alerts.h"

#include <QMessageBox>

namespace velmora {

void NativeAlerts::show(const QString &title, const QString &message, const QStringList &buttons)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, message, {}, &m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString &label : buttons)
        box->addButton(label, QMessageBox::AcceptRole);
    box->open();
}

} // namespace velmora
