#include "platform/services/document_file.h"

#include <QFileInfo>

namespace velmora {
namespace {

/// What stands where a regular file should.
QString kindOf(const QFileInfo &info)
{
    return info.isDir() ? "a folder" : "a pipe, socket or device";
}

} // namespace

DocumentFile::DocumentFile(const QDir &documents, const QString &name)
    : m_folder(documents.absolutePath()), m_path(documents.absoluteFilePath(name))
{
    check();
}

void DocumentFile::check()
{
    const QFileInfo info(m_path);
    m_readable = false;
    m_problem.clear();
    if (!info.exists() && !info.isSymLink())
        return;
    if (!info.isSymLink()) {
        m_readable = info.isFile();
        if (!m_readable)
            m_problem = "it is " + kindOf(info);
        return;
    }
    const QString target = info.canonicalFilePath();
    if (target.isEmpty()) {
        m_problem = "it is a link to nothing";
        return;
    }
    const QFileInfo end(target);
    if (!end.isFile()) {
        m_problem = "it is a link to " + kindOf(end);
        return;
    }
    m_readable = true;
    const QString folder = QFileInfo(m_folder).canonicalFilePath();
    if (folder.isEmpty() || !target.startsWith(folder + '/'))
        m_problem = "it is a link out of " + m_folder;
}

} // namespace velmora
