#pragma once

#include <QDir>

#include <chrono>

namespace velmora {

/// How the app waits for another copy of itself that is using one of its files at the same moment.
/// A change (a launch counted, an answer stored, a visit logged) waits at most `firstWait` in all,
/// and looks again every `pollEvery` meanwhile. What still finds the file busy is tried again
/// every `retryAfter`, waiting `retryWait` each time, so that a copy that holds the file for long
/// costs this one no more than a few slow frames.
namespace otherCopies {
inline constexpr std::chrono::milliseconds firstWait{200};
inline constexpr std::chrono::milliseconds pollEvery{2};
inline constexpr std::chrono::milliseconds retryAfter{50};
inline constexpr std::chrono::milliseconds retryWait{10};
} // namespace otherCopies

/// One of the app's own files in the documents folder, looked at before it is touched. Only a
/// regular file is read, and only one that stays inside the folder is written: a pipe, a device
/// or a link that someone left in its place can neither hang the app nor be overwritten.
class DocumentFile {
public:
    DocumentFile(const QDir &documents, const QString &name);

    const QString &path() const { return m_path; }

    /// Looks again, since the folder may change under the app.
    void check();

    /// There is a regular file to read, at the path or at the end of its link.
    bool readable() const { return m_readable; }
    /// It may be created or replaced: absent, or a regular file inside the folder.
    bool writable() const { return m_problem.isEmpty(); }
    /// Why it can't be written, for the console; empty if it can.
    const QString &problem() const { return m_problem; }

private:
    QString m_folder;
    QString m_path;
    bool m_readable = false;
    QString m_problem;
};

} // namespace velmora
