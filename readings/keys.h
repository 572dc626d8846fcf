#pragma once

#include <QString>

#include <array>

namespace velmora {

/// A zodiac sign. Its key, a Polish word, names its scenes, pictures and texts.
struct SignKey {
    const char *key;
    const char *englishName;

    /// Without an ending, since it names a normal and a pressed picture.
    QString gridPicture() const { return key; }
    QString largePicture() const { return QString(key) + "1.png"; }
};

/// In the order of the grid. A sign's place, counted from 1, is its code in the day records.
inline constexpr std::array<SignKey, 12> signKeys{{
    {"baran", "Aries"},
    {"byk", "Taurus"},
    {"bliznieta", "Gemini"},
    {"rak", "Cancer"},
    {"lew", "Leo"},
    {"panna", "Virgo"},
    {"waga", "Libra"},
    {"skorpion", "Scorpio"},
    {"strzelec", "Sagittarius"},
    {"koziorozec", "Capricorn"},
    {"wodnik", "Aquarius"},
    {"ryby", "Pisces"},
}};

/// An animal of the Chinese zodiac. Its key, a Polish word, names its scenes and texts.
struct AnimalKey {
    const char *key;
    const char *englishName;
    const char *pictureWord;

    /// Without an ending, since it names a normal and a pressed picture.
    QString gridPicture() const { return QString(key) + '-' + pictureWord; }
    QString dailyPicture() const { return QString(pictureWord) + ".png"; }
};

/// In the order of the grid.
inline constexpr std::array<AnimalKey, 12> animalKeys{{
    {"szczur", "Rat", "rat"},
    {"bawol", "Ox", "ox"},
    {"tygrys", "Tiger", "tiger"},
    {"krolik", "Rabbit", "rabbit"},
    {"smok", "Dragon", "dragon"},
    {"waz", "Snake", "snake"},
    {"kon", "Horse", "horse"},
    {"koza", "Goat", "sheep"},
    {"malpa", "Monkey", "monkey"},
    {"kogut", "Rooster", "rooster"},
    {"pies", "Dog", "dog"},
    {"swinia", "Pig", "pig"},
}};

} // namespace velmora
