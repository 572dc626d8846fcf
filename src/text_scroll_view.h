#pragma once

#include "platform/controls/scroll_view.h"
#include "src/justify.h"

namespace velmora {

/// The scroll view of every long reading, which stacks justified paragraphs from the top.
/// Like the screen it is 480 wide, but it starts at x 10.
class TextScrollView final : public ScrollView {
public:
    static constexpr qreal paragraphGap = 20;
    /// The x in the view that lies at the middle of the screen.
    static constexpr qreal screenCentre = 230;

    TextScrollView(DisplayObject &parent, qreal top, qreal height);

    /// The y of the lower edge of the paragraph added last.
    qreal textBottom() const { return m_textBottom; }
    /// Where the next paragraph goes, in place of the usual gap under the one before.
    void continueAt(qreal y) { m_nextY = y; }

    Text &addParagraph(const QString &name, const justify::Options &options);
    Text &addCentredParagraph(const QString &name, const justify::Options &options, qreal centreX);

private:
    qreal m_textBottom = 0;
    qreal m_nextY = 0;
};

TextScrollView &addTextScrollView(Group &view, qreal top, qreal height);

} // namespace velmora
