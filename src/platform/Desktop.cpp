#include "Services.h"
#include <QProcess>
#include <QStandardPaths>

namespace zt {

namespace {

// The desktop's opener first; where it finds no application for the document, the office suite.
QStringList openers()
{
    QStringList found;
    if (const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open")); !opener.isEmpty())
        found << opener;
    for (const char* name : {"soffice", "libreoffice", "lowriter"}) {
        if (const QString office = QStandardPaths::findExecutable(QString::fromLatin1(name)); !office.isEmpty()) {
            found << office;
            break;
        }
    }
    return found;
}

// The first opener gets the document as its one argument, no shell between. One that cannot start
// or ends with a failure hands over to the next; one still running has opened the document (the
// desktop's opener may stay as long as the application it started). A watch still running when the
// program ends is left alone: deleting it would kill the opener.
void openWith(QStringList candidates, const QString& document, const std::function<void()>& nothingOpened)
{
    if (candidates.isEmpty()) {
        nothingOpened();
        return;
    }
    auto* process = new QProcess;
    process->setProgram(candidates.takeFirst());
    process->setArguments({document});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto handOver = [process, candidates, document, nothingOpened] {
        process->deleteLater();
        openWith(candidates, document, nothingOpened);
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [handOver](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            handOver();
    });
    QObject::connect(process, &QProcess::finished, process, [process, handOver](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && code == 0)
            process->deleteLater();
        else
            handOver();
    });
    process->start();
}

class Desktop : public DesktopService {
public:
    void open(const QString& absolutePath, std::function<void()> nothingOpened) override
    {
        openWith(openers(), absolutePath, nothingOpened);
    }
};

} // namespace

std::unique_ptr<DesktopService> Services::makeRealDesktop() { return std::make_unique<Desktop>(); }

} // namespace zt
