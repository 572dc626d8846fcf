#include "platform/services/document_file.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace velmora {
namespace {

/// What stands where a regular file should.
QString kindOf(mode_t mode)
{
    return S_ISDIR(mode) ? "a folder" : "a pipe, socket or device";
}

} // namespace

DocumentFile::DocumentFile(const QDir &documents, const QString &name)
    : m_folder(documents.absolutePath()), m_path(documents.absoluteFilePath(name))
{
    check();
}

void DocumentFile::check()
{
    m_readable = false;
    m_problem.clear();
    // One look, since other copies of the app create and remove the same files meanwhile: a file
    // that goes between two looks must not pass for something else.
    struct stat here {};
    if (lstat(QFile::encodeName(m_path).constData(), &here) != 0)
        return; // absent, or out of reach, which opening it will then say
    if (!S_ISLNK(here.st_mode)) {
        m_readable = S_ISREG(here.st_mode);
        if (!m_readable)
            m_problem = "it is " + kindOf(here.st_mode);
        return;
    }
    const QString target = QFileInfo(m_path).canonicalFilePath();
    struct stat end {};
    if (target.isEmpty() || stat(QFile::encodeName(target).constData(), &end) != 0) {
        m_problem = "it is a link to nothing";
        return;
    }
    if (!S_ISREG(end.st_mode)) {
        m_problem = "it is a link to " + kindOf(end.st_mode);
        return;
    }
    m_readable = true;
    const QString folder = QFileInfo(m_folder).canonicalFilePath();
    if (folder.isEmpty() || !target.startsWith(folder + '/'))
        m_problem = "it is a link out of " + m_folder;
}

} // namespace velmora
