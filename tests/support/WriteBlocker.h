#pragma once
// Makes file writes into a folder fail for as long as the object lives, also when the tests
// run as root (where a read-only folder does not stop writes): the folder is made
// read-only and, for root, the process's file-size limit is lowered so that no file can
// grow past a few bytes.
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

class WriteBlocker {
public:
    explicit WriteBlocker(const QString& folder) : m_folder(folder)
    {
        m_permissions = QFile::permissions(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        if (geteuid() == 0) {
            m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &m_oldLimit);
            rlimit tiny = m_oldLimit;
            tiny.rlim_cur = 8;
            m_limited = setrlimit(RLIMIT_FSIZE, &tiny) == 0;
        }
    }
    ~WriteBlocker()
    {
        if (m_limited) setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        if (geteuid() == 0) std::signal(SIGXFSZ, m_oldHandler);
        QFile::setPermissions(m_folder, m_permissions);
    }
    WriteBlocker(const WriteBlocker&) = delete;
    WriteBlocker& operator=(const WriteBlocker&) = delete;

private:
    QString m_folder;
    QFile::Permissions m_permissions;
    rlimit m_oldLimit{};
    bool m_limited = false;
    void (*m_oldHandler)(int) = SIG_DFL;
};
