/*
 * Gathers the app's fixed values in one place: layout size and build details as a nested
 * aggregate, then asset names, the first scene and the advert subjects.
 */
#pragma once

#include "app/build_settings.h"
#include "platform/content_area.h"

#include <QStringList>

namespace velmora {

struct Configuration {
    struct Content {
        qreal width = contentArea.width();
        qreal height = contentArea.height();
        const char *scale = "letterbox";
    } content;

    struct Metadata {
        const char *appName = settings::title;
        const char *appVersion = settings::version;
        const char *appPackageId = settings::packageId;
        const char *mode = "release";
        const char *build = settings::build;
    } metadata;
};

// Being constexpr, this compiles only while every default above is a constant expression, so a
// value found out at run time can't be added there.
inline constexpr Configuration application{};

inline constexpr const char *appIcon = "icon.png";
inline constexpr const char *clickSound = "button1.wav";
/// "Beginning": the start menu.
inline constexpr const char *firstScene = "poczatek";

/// The readings that the house adverts praise.
inline QStringList houseAdvertSubjects()
{
    return {"tarot", "palmistry", "biorhythm"};
}

} // namespace velmora
