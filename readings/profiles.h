/*
 * Declares the two kinds of profile and the lookup of their paragraphs.
 */
#pragma once

#include "readings/keys.h"

#include <QStringList>

namespace velmora {

enum class Profile { Zodiac, Friendship };

QStringList profileParagraphs(Profile profile, SignKey sign);

} // namespace velmora
