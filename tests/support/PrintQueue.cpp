/*
 * Sets up a CUPS queue whose driver writes each job as a PDF, and counts the pages of the PDFs
 * that a batch of office prints produces. The constructor checks the tools and driver files,
 * starts the scheduler if needed, adds the queue and reads the driver's output folder. The first
 * failure stops construction and leaves its reason in problem_, after which sheets returns -1 for
 * every document. The destructor removes only a queue this object added and stops only a scheduler
 * it started.
 */
#include "PrintQueue.h"
#include "OfficeDocuments.h"
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace zt::test {

namespace {
// The addQueue, sheets and destructor code all refer to the queue by this name, so it must stay
// the same across them.
const QString Queue = QStringLiteral("ZeugnistexteTest");
// The driver of Debian's printer-driver-cups-pdf and the settings it reads.
const QString DriverPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString DriverSettings = QStringLiteral("/etc/cups/cups-pdf.conf");

// runTool returns nothing on a timeout, so every check on this output then reads as false.
QString lpstat(const QStringList& arguments) { return runTool(QStringLiteral("lpstat"), arguments, 30000); }

// Where the driver writes the jobs of this user: its "Out" setting, by default a folder of the user's.
QString outputFolderOf(const QString& settings)
{
    // When the effective user has no passwd entry, the home falls back to QDir::homePath and the
    // user name to empty.
    const passwd* user = ::getpwuid(::geteuid());
    const QString home = user ? QFile::decodeName(user->pw_dir) : QDir::homePath();
    const QString name = user ? QFile::decodeName(user->pw_name) : QString();
    // This default applies when the settings have no Out line.
    QString out = QStringLiteral("/var/spool/cups-pdf/${USER}");
    // Only a line whose first word is Out matches, so a commented "#Out" line is skipped; the
    // first such line wins.
    static const QRegularExpression setting(QStringLiteral("^\\s*Out\\s+(\\S.*?)\\s*$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = setting.match(settings);
    if (m.hasMatch())
        out = m.captured(1);
    // For example, "Out ${HOME}/PDF" for a user whose home is /home/tester gives /home/tester/PDF.
    return out.replace(QLatin1String("${HOME}"), home).replace(QLatin1String("${USER}"), name);
}

int pagesOf(const QString& pdf)
{
    // pdfinfo's "Pages:   3" gives 3; a failed or timed-out pdfinfo gives -1.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pages.match(runTool(QStringLiteral("pdfinfo"), {pdf}, 30000));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The finished jobs' PDFs in the folder, by job number; the driver names each "…job_<number>…".
QMap<int, QString> jobFiles(const QString& folder)
{
    // For example, "doc-job_17.pdf" is filed under 17, and PDFs without "job_" are skipped. The
    // QMap keeps the files in ascending job order.
    static const QRegularExpression job(QStringLiteral("job_(\\d+)"));
    QMap<int, QString> files;
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
        const QRegularExpressionMatch m = job.match(f.fileName());
        if (m.hasMatch())
            files.insert(m.captured(1).toInt(), f.absoluteFilePath());
    }
    return files;
}
} // namespace

// The queue is built on the first call and destroyed at program exit, which is when the
// destructor's cleanup runs.
PrintQueue& PrintQueue::instance()
{
    static PrintQueue queue;
    return queue;
}

PrintQueue::PrintQueue()
{
    for (const char* tool : {"cupsd", "lpstat", "lpadmin", "pdfinfo"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")}).isEmpty()) {
            problem_ = QStringLiteral("%1 fehlt: tools/install-deps.sh --documents installiert CUPS und poppler-utils").arg(QString::fromLatin1(tool));
            return;
        }
    }
    if (!QFileInfo::exists(DriverPpd) || !QFileInfo::exists(DriverSettings)) {
        problem_ = QStringLiteral("Der PDF-Drucker fehlt: tools/install-deps.sh --documents installiert printer-driver-cups-pdf");
        return;
    }
    // A scheduler that is already running is used as is; startScheduler records its own reason
    // when it fails.
    if (!schedulerRunning() && !startScheduler())
        return;
    if (!addQueue())
        return;
    QFile settings(DriverSettings);
    settings.open(QIODevice::ReadOnly);
    outputFolder_ = outputFolderOf(QString::fromUtf8(settings.readAll()));
}

PrintQueue::~PrintQueue()
{
    if (addedQueue_)
        runTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), Queue}, 30000);
    // startedScheduler_ is the pid that startDetached reported, and is 0 when nothing was started
    // here.
    if (startedScheduler_ > 0)
        ::kill(static_cast<pid_t>(startedScheduler_), SIGTERM);
}

bool PrintQueue::schedulerRunning() const
{
    return lpstat({QStringLiteral("-r")}).contains(QLatin1String("scheduler is running"));
}

bool PrintQueue::startScheduler()
{
    // The scheduler is started only when the effective uid is 0.
    if (::geteuid() != 0) {
        problem_ = QStringLiteral("CUPS läuft nicht, und nur root kann es starten");
        return false;
    }
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
    // With -f cupsd stays in the foreground, so the detached pid is the daemon itself.
    if (!QProcess::startDetached(cupsd, {QStringLiteral("-f")}, QString(), &startedScheduler_)) {
        problem_ = QStringLiteral("CUPS (%1) ließ sich nicht starten").arg(cupsd);
        return false;
    }
    // A loaded machine takes its time to start the scheduler.
    QDeadlineTimer deadline(60000);
    // This polls every 200 ms for up to 60 s.
    while (!schedulerRunning()) {
        if (deadline.hasExpired()) {
            problem_ = QStringLiteral("CUPS wurde gestartet, nimmt aber keine Aufträge an");
            return false;
        }
        QThread::msleep(200);
    }
    return true;
}

bool PrintQueue::addQueue()
{
    // A queue with this name on the cups-pdf device is reused and addedQueue_ stays false, so the
    // destructor leaves it in place.
    if (lpstat({QStringLiteral("-v"), Queue}).contains(QLatin1String("cups-pdf:/")))
        return true;
    // Success is judged by lpstat below, not by lpadmin's output.
    runTool(QStringLiteral("lpadmin"), {QStringLiteral("-p"), Queue, QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                                        QStringLiteral("-P"), DriverPpd},
            30000);
    addedQueue_ = lpstat({QStringLiteral("-v"), Queue}).contains(QLatin1String("cups-pdf:/"));
    if (!addedQueue_)
        problem_ = QStringLiteral("Die Druckerwarteschlange %1 ließ sich nicht einrichten (lpadmin)").arg(Queue);
    return addedQueue_;
}

QList<int> PrintQueue::sheets(const QStringList& absolutePaths)
{
    QList<int> sheets(absolutePaths.size(), -1);
    if (!problem_.isEmpty())
        return sheets;
    // This snapshot of earlier jobs' PDFs keeps them from counting as this batch's jobs.
    const QMap<int, QString> before = jobFiles(outputFolder_);
    printWithOffice(Queue, absolutePaths);
    // The suite hands one job a document to the queue in their order; each is finished when the
    // queue holds no job and its PDF lies in the folder.
    QMap<int, QString> printed;
    QDeadlineTimer deadline(300000);
    while (!deadline.hasExpired()) {
        printed = jobFiles(outputFolder_);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            printed.remove(it.key());
        // The batch is finished once there are at least as many new PDFs as documents and lpstat
        // -o lists no pending job. Polling runs every 250 ms for up to 5 minutes.
        if (printed.size() >= absolutePaths.size() && lpstat({QStringLiteral("-o"), Queue}).trimmed().isEmpty())
            break;
        QThread::msleep(250);
    }
    // With too many or too few PDFs, all counts stay -1, so no page count is given to the wrong
    // document.
    if (printed.size() != absolutePaths.size())
        return sheets;
    qsizetype i = 0;
    // Ascending job numbers pair the i-th new job with the i-th path. Each PDF is deleted so that
    // later calls start from a smaller folder.
    for (const QString& pdf : std::as_const(printed)) {
        sheets[i++] = pagesOf(pdf);
        QFile::remove(pdf);
    }
    return sheets;
}

} // namespace zt::test
