/*
 * Test doubles for the platform services that record every call and answer from what the test
 * queued beforehand. The scripted message and input boxes hand out answers first in, first out,
 * and an empty queue fails the test. A message box can instead fall back to an unscripted rule
 * once one is set. The launcher and desktop doubles log each request and call the nothing-opened
 * callback when succeeds is false.
 */
#include "Doubles.h"
#include <gtest/gtest.h>

namespace zt::test {

void ScriptedMessageBox::expect(const QString& promptPart, int answer) { script_.push_back({promptPart, answer}); }

int ScriptedMessageBox::show(const QString& prompt, int style, const QString& title)
{
    // Recorded before any check, so shown() also lists messages that failed the test.
    shown_.push_back({prompt, style, title});
    if (script_.empty() && unscripted_)
        return unscripted_(shown_.back());
    if (script_.empty()) {
        ADD_FAILURE() << "Unexpected message box: " << prompt.toStdString();
        return vbCancel;
    }
    const Expected next = script_.front();
    script_.pop_front();
    // A mismatching prompt still consumes its entry and returns its answer, so later expectations
    // stay in step.
    if (!prompt.contains(next.promptPart)) {
        ADD_FAILURE() << "Expected a message with \"" << next.promptPart.toStdString() << "\", got \""
                      << prompt.toStdString() << "\"";
    }
    return next.answer;
}

void ScriptedMessageBox::verifyDone()
{
    for (const Expected& e : script_)
        ADD_FAILURE() << "Expected message never shown: " << e.promptPart.toStdString();
    script_.clear();
}

QString ScriptedInputBox::ask(const QString& prompt, const QString& title, const QString& defaultText)
{
    asked_.push_back({prompt, title, defaultText});
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected input box: " << prompt.toStdString();
        return QString();
    }
    const QString a = answers_.front();
    answers_.pop_front();
    return a;
}

void RecordingLauncher::run(const QString& commandLine, NothingOpened nothingOpened)
{
    commandLines << commandLine;
    if (!succeeds)
        nothingOpened(document);
}

void RecordingDesktop::open(const QString& absolutePath, std::function<void()> nothingOpened)
{
    opened << absolutePath;
    if (!succeeds)
        nothingOpened();
}

} // namespace zt::test
