#pragma once

#include <QTextLayout>

namespace velmora {

/// Chooses the lines of a justified paragraph and returns each one's characters, with the letter
/// spacing to set them in.
///
/// Left alone, Qt fills each line greedily and stretches only its blanks, which tears holes in a
/// column as narrow as a phone. Here the breaks are chosen for the paragraph as a whole, a line may
/// be set a little tight, and the letters take up a share of what slack remains.
QList<QTextLayout::FormatRange> planJustifiedLines(const QString &text, QFont font, qreal width);

} // namespace velmora
