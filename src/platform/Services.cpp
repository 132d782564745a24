/*
 * Qt-backed implementations of the platform services, each kept in one static slot per interface
 * type, plus the classic-style free functions that reach them. install puts a service into its
 * slot, destroying any earlier one. The accessors return the slot's content and stop the program
 * through qFatal while it is empty, so install must come before any use. installReal fills every
 * slot but the launcher's, which has to be installed on its own. MsgBox, InputBox, Clipboard and
 * Today only forward to the installed services, so tests can swap in their doubles.
 */
#include "Services.h"
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace zt {

namespace {

class QtMessageBox : public MessageBoxService {
public:
    // The style is split into three bit fields: ButtonsOf (bits 0 to 2) picks the button set,
    // IconOf (bits 4 to 6) the icon and DefaultButtonOf (bits 8 and 9) the index of the default
    // button. For style 36, that is vbYesNo 4 plus vbQuestion 32, the box shows Ja and Nein with
    // the question icon, and Ja is the default.
    int show(const QString& prompt, int style, const QString& title) override
    {
        QMessageBox box;
        box.setWindowTitle(title);
        // A prompt may quote a text block with "<...>" placeholders: never take it for markup.
        box.setTextFormat(Qt::PlainText);
        // Prompts carry Windows line ends; each one becomes a single newline.
        box.setText(QString(prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        switch (IconOf(style)) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        // Icon values that have no case here, such as 0 or 80, leave the box without an icon.
        default: break;
        }
        struct Choice { QString caption; int result; };
        std::vector<Choice> choices;
        switch (ButtonsOf(style)) {
        case vbOKCancel: choices = {{QStringLiteral("OK"), vbOK}, {QStringLiteral("Abbrechen"), vbCancel}}; break;
        case vbAbortRetryIgnore: choices = {{QStringLiteral("Abbrechen"), vbAbort}, {QStringLiteral("Wiederholen"), vbRetry}, {QStringLiteral("Ignorieren"), vbIgnore}}; break;
        case vbYesNoCancel: choices = {{QStringLiteral("Ja"), vbYes}, {QStringLiteral("Nein"), vbNo}, {QStringLiteral("Abbrechen"), vbCancel}}; break;
        case vbYesNo: choices = {{QStringLiteral("Ja"), vbYes}, {QStringLiteral("Nein"), vbNo}}; break;
        case vbRetryCancel: choices = {{QStringLiteral("Wiederholen"), vbRetry}, {QStringLiteral("Abbrechen"), vbCancel}}; break;
        // Button sets 0, 6 and 7 all fall back to a single OK.
        default: choices = {{QStringLiteral("OK"), vbOK}}; break;
        }
        std::vector<QPushButton*> buttons;
        for (const Choice& c : choices)
            buttons.push_back(box.addButton(c.caption, QMessageBox::AcceptRole));
        const std::size_t defaultIndex = static_cast<std::size_t>(DefaultButtonOf(style));
        // DefaultButtonOf ranges over 0 to 3. An index beyond the set sets no default:
        // vbDefaultButton3 gives index 2, which vbYesNo's two buttons do not reach.
        if (defaultIndex < buttons.size())
            box.setDefaultButton(buttons[defaultIndex]);
        // Escape answers Cancel where there is one, else the last button.
        box.setEscapeButton(buttons.back());
        box.exec();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (box.clickedButton() == buttons[i])
                return choices[i].result;
        // Should the clicked button match none in the list, the answer is the last choice's, the
        // same one Escape gives.
        return choices.back().result;
    }
};

class QtInputBox : public InputBoxService {
public:
    QString ask(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, defaultText, &ok);
        // A cancelled dialog gives a null QString, which is the empty text the interface promises.
        return ok ? text : QString();
    }
};

class QtClipboard : public ClipboardService {
public:
    void clear() override { QGuiApplication::clipboard()->clear(); }
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    QString text() const override { return QGuiApplication::clipboard()->text(); }
};

class SystemClock : public ClockService {
public:
    QDate today() const override { return QDate::currentDate(); }
};

class QtApplication : public ApplicationService {
public:
    void quit() override { QCoreApplication::quit(); }
};

// Each template instance owns one static unique_ptr, which is empty until the first install of
// that type and is kept until the program exits.
template <class T>
std::unique_ptr<T>& slot()
{
    static std::unique_ptr<T> service;
    return service;
}

template <class T>
T& use()
{
    auto& s = slot<T>();
    if (!s)
        qFatal("A platform service is used before it was installed");
    return *s;
}

} // namespace

namespace Services {
MessageBoxService& messageBox() { return use<MessageBoxService>(); }
InputBoxService& inputBox() { return use<InputBoxService>(); }
ClipboardService& clipboard() { return use<ClipboardService>(); }
LauncherService& launcher() { return use<LauncherService>(); }
DesktopService& desktop() { return use<DesktopService>(); }
ClockService& clock() { return use<ClockService>(); }
ApplicationService& application() { return use<ApplicationService>(); }

void install(std::unique_ptr<MessageBoxService> s) { slot<MessageBoxService>() = std::move(s); }
void install(std::unique_ptr<InputBoxService> s) { slot<InputBoxService>() = std::move(s); }
void install(std::unique_ptr<ClipboardService> s) { slot<ClipboardService>() = std::move(s); }
void install(std::unique_ptr<LauncherService> s) { slot<LauncherService>() = std::move(s); }
void install(std::unique_ptr<DesktopService> s) { slot<DesktopService>() = std::move(s); }
void install(std::unique_ptr<ClockService> s) { slot<ClockService>() = std::move(s); }
void install(std::unique_ptr<ApplicationService> s) { slot<ApplicationService>() = std::move(s); }

std::unique_ptr<InputBoxService> makeRealInputBox() { return std::make_unique<QtInputBox>(); }

void installReal()
{
    install(std::make_unique<QtMessageBox>());
    install(makeRealInputBox());
    install(std::make_unique<QtClipboard>());
    install(makeRealDesktop());
    install(std::make_unique<SystemClock>());
    install(std::make_unique<QtApplication>());
}
} // namespace Services

int MsgBox(const QString& prompt, int style, const QString& title)
{
    // Only an empty title, such as the default argument gives, is replaced by ApplicationTitle.
    return Services::messageBox().show(prompt, style, title.isEmpty() ? ApplicationTitle : title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return Services::inputBox().ask(prompt, title.isEmpty() ? ApplicationTitle : title, defaultText);
}

namespace Clipboard {
void Clear() { Services::clipboard().clear(); }
void SetText(const QString& text) { Services::clipboard().setText(text); }
QString GetText() { return Services::clipboard().text(); }
} // namespace Clipboard

// Today's date comes from the installed clock, so a test can fix it; shortDate then formats it.
QString Today() { return shortDate(Services::clock().today()); }

} // namespace zt
