#include "tests/main_window/private_print_server.h"

#include <cups/cups.h>
#include <grp.h>
#include <pwd.h>
#include <QDir>
#include <QFile>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A PDF printer: the job reaches the backend as the program wrote it.
const QByteArray Ppd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ZINDARA.PPD"
*Manufacturer: "Zindara"
*Product: "(Test printer)"
*ModelName: "Zindara test printer"
*ShortNickName: "Zindara test printer"
*NickName: "Zindara test printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

// Keeps each job as the file its device address names.
const QByteArray CaptureBackend = R"sh(#!/bin/sh
# capture JOB USER TITLE COPIES OPTIONS [FILE]
if [ $# -eq 0 ]; then
    echo 'direct capture "Unknown" "Zindara test capture"'
    exit 0
fi
umask 022
out=${DEVICE_URI#capture:}
if [ -n "${6:-}" ]; then cat "$6" >"$out.part"; else cat >"$out.part"; fi
mv "$out.part" "$out"
)sh";

bool writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.setPermissions(permissions);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QFile::Permissions ReadableByAll =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions OpenToAll =
    ReadableByAll | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

// cupsd runs its backends as this user; root may not be the one.
struct Account {
    QByteArray user;
    QByteArray group;
    QByteArray systemGroup;
};

Account serverAccount() {
    if (::geteuid() == 0)
        return {"lp", "lp", "root"};
    const passwd* user = ::getpwuid(::geteuid());
    const group* primary = ::getgrgid(::getegid());
    const QByteArray name = user ? QByteArray(user->pw_name) : QByteArray();
    const QByteArray group = primary ? QByteArray(primary->gr_name) : QByteArray();
    return {name, group, group};
}

} // namespace

PrivatePrintServer::PrivatePrintServer(Queue queue)
    : m_startError(start(queue)) {}

PrivatePrintServer::~PrivatePrintServer() {
    cupsSetServer(nullptr);
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        m_cupsd.waitForFinished();
    }
}

QString PrivatePrintServer::printedFile() const {
    return m_directory.filePath(u"out/printed.pdf"_s);
}

int PrivatePrintServer::pendingJobs() const {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, QueueName, 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, jobs);
    return count;
}

bool PrivatePrintServer::waitUntilIdle() const {
    return QTest::qWaitFor([this] { return pendingJobs() == 0; }, 20000);
}

QString PrivatePrintServer::start(Queue queue) {
    if (!QFile::exists(QString::fromUtf8(ZINDARA_CUPSD)) ||
        !QFile::exists(QString::fromUtf8(ZINDARA_CUPS_SERVER_BIN) + u"/daemon/cups-exec"_s))
        return u"cupsd or its helpers are missing: install cups-daemon and libcups2-dev"_s;
    if (!m_directory.isValid())
        return u"no scratch directory"_s;
    if (const QString failure = writeConfiguration(queue); !failure.isEmpty())
        return failure;
    const QString root = m_directory.filePath(u"root"_s);
    m_cupsd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_cupsd.start(QString::fromUtf8(ZINDARA_CUPSD), {u"-f"_s, u"-c"_s, root + u"/cupsd.conf"_s,
                                                     u"-s"_s, root + u"/cups-files.conf"_s});
    if (!m_cupsd.waitForStarted())
        return u"cupsd did not start: "_s + m_cupsd.errorString();

    // Every print call of this process, Qt's included, goes to this server from now on.
    const QByteArray socket = QFile::encodeName(m_directory.filePath(u"cups.sock"_s));
    cupsSetServer(socket.constData());
    qputenv("LPDEST", QueueName);
    const bool ready = QTest::qWaitFor(
        [this] {
            if (m_cupsd.state() == QProcess::NotRunning)
                return true;
            cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, QueueName, nullptr);
            cupsFreeDests(dest ? 1 : 0, dest);
            return dest != nullptr;
        },
        20000);
    if (m_cupsd.state() == QProcess::NotRunning)
        return u"cupsd ended at once:\n"_s +
               QString::fromLocal8Bit(contents(m_directory.filePath(u"log/error_log"_s)));
    if (!ready)
        return u"cupsd does not answer on its socket"_s;
    return {};
}

QString PrivatePrintServer::writeConfiguration(Queue queue) const {
    const QDir base(m_directory.path());
    for (const char* folder :
         {"root/ppd", "spool", "cache", "state", "log", "out", "bin/backend", "bin/daemon"})
        if (!base.mkpath(QString::fromLatin1(folder)))
            return u"cannot make "_s + QString::fromLatin1(folder);
    // The server's user reaches the scratch tree and writes its jobs' files.
    for (const char* folder : {"", "root", "root/ppd", "spool", "cache", "state", "log", "bin",
                               "bin/backend", "bin/daemon"})
        QFile::setPermissions(base.filePath(QString::fromLatin1(folder)), OpenToAll);
    QFile::setPermissions(base.filePath(u"out"_s),
                          OpenToAll | QFile::WriteGroup | QFile::WriteOther);

    const QByteArray path = QFile::encodeName(base.path());
    const Account account = serverAccount();
    const QByteArray cupsdConf = "Listen " + path +
                                 "/cups.sock\n"
                                 "LogLevel warn\n"
                                 "Browsing Off\n"
                                 "WebInterface No\n"
                                 "<Location />\nOrder allow,deny\nAllow all\n</Location>\n";
    const QByteArray filesConf = "ServerRoot " + path +
                                 "/root\n"
                                 "RequestRoot " +
                                 path +
                                 "/spool\n"
                                 "CacheDir " +
                                 path +
                                 "/cache\n"
                                 "StateDir " +
                                 path +
                                 "/state\n"
                                 "TempDir " +
                                 path +
                                 "/spool\n"
                                 "ServerBin " +
                                 path +
                                 "/bin\n"
                                 "AccessLog " +
                                 path +
                                 "/log/access_log\n"
                                 "ErrorLog " +
                                 path +
                                 "/log/error_log\n"
                                 "PageLog " +
                                 path +
                                 "/log/page_log\n"
                                 "User " +
                                 account.user +
                                 "\n"
                                 "Group " +
                                 account.group +
                                 "\n"
                                 "SystemGroup " +
                                 account.systemGroup + "\n";
    const QByteArray printersConf =
        "<DefaultPrinter " + QByteArray(QueueName) + ">\n" +
        "Info Zindara test printer\n"
        "DeviceURI capture:" +
        QFile::encodeName(printedFile()) + "\n" +
        (queue == Queue::Stopped ? "State Stopped\n" : "State Idle\n") +
        (queue == Queue::Rejecting ? "Accepting No\n" : "Accepting Yes\n") + "</DefaultPrinter>\n";
    const QString ppd = u"root/ppd/"_s + QString::fromLatin1(QueueName) + u".ppd"_s;
    if (!writeFile(base.filePath(u"root/cupsd.conf"_s), cupsdConf, ReadableByAll) ||
        !writeFile(base.filePath(u"root/cups-files.conf"_s), filesConf, ReadableByAll) ||
        !writeFile(base.filePath(u"root/printers.conf"_s), printersConf, ReadableByAll) ||
        !writeFile(base.filePath(ppd), Ppd, ReadableByAll) ||
        !writeFile(base.filePath(u"bin/backend/capture"_s), CaptureBackend, OpenToAll))
        return u"cannot write the server's configuration"_s;
    // cupsd starts its backends through its own helper.
    if (!QFile::link(QString::fromUtf8(ZINDARA_CUPS_SERVER_BIN) + u"/daemon/cups-exec"_s,
                     base.filePath(u"bin/daemon/cups-exec"_s)))
        return u"cannot link cups-exec"_s;
    return {};
}
