#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace zt::test {

// A printer for the tests: a CUPS queue whose driver writes each job as a PDF, one PDF page a sheet,
// so that the sheets a teacher's printer would get are counted, blank ones included. CUPS is started
// where it is not running; the queue and a CUPS started here go when the test program ends.
class PrintQueue {
public:
    static PrintQueue& instance();

    // Why no queue can be had, or nothing.
    QString problem() const { return problem_; }

    // The office suite prints the documents with the settings they bring and its own defaults;
    // returns the sheets of each, or -1 for a document whose job did not come out.
    QList<int> sheets(const QStringList& absolutePaths);

    ~PrintQueue();
    PrintQueue(const PrintQueue&) = delete;
    PrintQueue& operator=(const PrintQueue&) = delete;

private:
    PrintQueue();
    bool schedulerRunning() const;
    bool startScheduler();
    bool addQueue();

    QString problem_;
    QString outputFolder_;
    qint64 startedScheduler_ = 0;
    bool addedQueue_ = false;
};

} // namespace zt::test
