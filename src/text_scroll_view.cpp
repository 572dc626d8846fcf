/*
 * Stacks paragraphs downwards by keeping the y of the next one in m_nextY, so the order of the
 * calls is the order on the screen.
 */
#include "src/text_scroll_view.h"

#include "platform/content_area.h"

namespace velmora {

TextScrollView::TextScrollView(DisplayObject &parent, qreal top, qreal height)
    : ScrollView(parent, {10, top, contentArea.width(), height}, 50)
{}

Text &TextScrollView::addParagraph(const QString &name, const justify::Options &options)
{
    Text &paragraph = justify::justifyFull(content(), name, options);
    paragraph.setY(m_nextY);
    m_textBottom = paragraph.bottom();
    // Overwrites any place set by continueAt, which thus holds for one paragraph.
    m_nextY = m_textBottom + paragraphGap;
    return paragraph;
}

Text &TextScrollView::addCentredParagraph(const QString &name, const justify::Options &options,
                                          qreal centreX)
{
    Text &paragraph = addParagraph(name, options);
    // The width is known only once the text exists: 200 wide about 229 starts at 129.
    paragraph.setX(centreX - paragraph.width() / 2);
    return paragraph;
}

TextScrollView &addTextScrollView(Group &view, qreal top, qreal height)
{
    return view.add<TextScrollView>("scrollView", top, height);
}

} // namespace velmora
