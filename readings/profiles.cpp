/*
 * Collects a sign's paragraphs from the table of the chosen profile, in file order; a sign without
 * rows gives an empty list.
 */
#include "readings/profiles.h"

#include "readings/table.h"

namespace velmora {

QStringList profileParagraphs(Profile profile, SignKey sign)
{
    QStringList paragraphs;
    for (const Row &row :
         readTable(profile == Profile::Zodiac ? "profiles/zodiac" : "profiles/friendship")) {
        if (row.text("sign") == sign.key)
            paragraphs << row.text("paragraph");
    }
    return paragraphs;
}

} // namespace velmora
