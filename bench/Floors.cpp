/*
 * Provides the floor measurements that the window benchmarks are compared with. bareWidgetsOf
 * copies a loaded window's controls into a BareWidgets, which runLoadFloor rebuilds on each
 * iteration alongside raw file reads. ChangedControls must be called as before, then the action,
 * then after; it compares a text "look" of each control to find those the action changed, and
 * runRepaintFloor then times repainting only those. runDurableWrite reads the given files once and
 * times writing them back through Files::writeText.
 */
#include "Floors.h"
#include "BenchSupport.h"
#include "core/ProgramFolder.h"
#include "core/Windows1252.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <memory>

namespace zt::bench {

namespace {
// The controls of a window in the order Qt made them.
std::vector<QWidget*> controlsOf(const Form& form)
{
    std::vector<QWidget*> controls;
    // findChildren searches the whole widget tree; only widgets that Control::owning accepts are
    // kept, in the order findChildren returns them.
    for (QWidget* w : form.window()->findChildren<QWidget*>())
        if (Control::owning(w))
            controls.push_back(w);
    return controls;
}

QString lookOf(QWidget* w)
{
    // The look joins enablement, visibility and two palette colours with type-specific state; any
    // difference in this string counts as a change.
    QString look = QString::number(w->isEnabled()) + QString::number(w->isVisible())
                   + w->palette().color(QPalette::Button).name() + w->palette().color(QPalette::Base).name();
    // QAbstractButton covers push, radio and check buttons, so both the checked state and the text
    // are compared.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        look += QString::number(b->isChecked()) + b->text();
    else if (auto* l = qobject_cast<QLineEdit*>(w))
        look += l->text();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        look += p->toPlainText();
    else if (auto* c = qobject_cast<QComboBox*>(w))
        look += QString::number(c->currentIndex());
    else if (auto* label = qobject_cast<QLabel*>(w))
        look += label->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        look += g->title();
    return look;
}
} // namespace

BareWidgets bareWidgetsOf(const Form& loaded)
{
    using Kind = BareWidgets::Kind;
    std::vector<BareWidgets::Item> items;
    std::map<const QWidget*, int> indexOf;
    for (QWidget* w : controlsOf(loaded)) {
        BareWidgets::Item item;
        item.geometry = w->geometry();
        // A parent not yet in indexOf, either because it is not a control or because it is listed
        // later, leaves the index at -1, so the bare widget sits on the window.
        if (auto it = indexOf.find(w->parentWidget()); it != indexOf.end())
            item.parent = it->second;
        // WA_SetFont is set only when a font was given to this widget itself, so inherited fonts
        // are not copied.
        if (w->testAttribute(Qt::WA_SetFont))
            item.font = w->font();
        // Visibility is judged relative to the window, so this works even while the window is not
        // shown.
        item.hidden = !w->isVisibleTo(loaded.window());
        if (auto* b = qobject_cast<QRadioButton*>(w)) {
            item.kind = Kind::Option;
            item.text = b->text();
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            item.kind = Kind::Check;
            item.text = c->text();
        } else if (auto* p = qobject_cast<QPushButton*>(w)) {
            item.kind = Kind::Button;
            item.text = p->text();
        } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
            item.kind = Kind::Line;
            item.text = l->text();
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            item.kind = Kind::Plain;
            item.text = t->toPlainText();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            item.kind = Kind::Combo;
            for (int i = 0; i < c->count(); ++i)
                item.rows << c->itemText(i);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            item.kind = Kind::List;
            for (int i = 0; i < list->count(); ++i)
                item.rows << list->item(i)->text();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            item.kind = Kind::Group;
            item.text = g->title();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            item.kind = Kind::Label;
            item.text = label->text();
        }
        // The index is recorded before the push, so it equals the item's position in items.
        indexOf[w] = static_cast<int>(items.size());
        items.push_back(item);
    }
    return BareWidgets(loaded.window()->geometry(), loaded.window()->font(), std::move(items));
}

void ChangedControls::before(const Form& form)
{
    looks_.clear();
    for (QWidget* w : controlsOf(form))
        looks_.emplace_back(w, lookOf(w));
    focusBefore_ = QApplication::focusWidget();
}

// A control whose look changed, and the two between which the focus moved (their focus frames).
void ChangedControls::after(const Form&)
{
    changed_.clear();
    for (const auto& [w, look] : looks_)
        if (lookOf(w) != look || ((w == focusBefore_ || w == QApplication::focusWidget()) && focusBefore_ != QApplication::focusWidget()))
            changed_.push_back(w);
}

// Showing a changed text means laying it out anew; every other control is only drawn again.
void ChangedControls::repaint() const
{
    for (QWidget* w : changed_) {
        if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
            const QString shown = text->toPlainText();
            // Setting the same text again forces the editor to lay it out anew.
            text->setPlainText(shown);
        }
        // repaint draws the widget at once, so the drawing falls inside the timed iteration.
        w->repaint();
    }
}

void actAndPaint(const std::function<void()>& act)
{
    act();
    // Processing events here handles the paint and other events the action queued, before the
    // measurement ends.
    QCoreApplication::processEvents();
}

void runRepaintFloor(benchmark::State& state, const Form& form, const std::function<void()>& act)
{
    ChangedControls changed;
    changed.before(form);
    // The action runs once and untimed; only the repaints in the loop below are measured.
    actAndPaint(act);
    changed.after(form);
    for (auto _ : state)
        changed.repaint();
    state.counters["controls"] = changed.count();
}

void runLoadFloor(benchmark::State& state, const BareWidgets& widgets, const QStringList& files)
{
    for (auto _ : state) {
        // A widget tree is built and destroyed on each iteration, together with the raw reads.
        benchmark::DoNotOptimize(widgets.build());
        for (const QString& file : files)
            benchmark::DoNotOptimize(readRaw(file));
    }
    state.counters["widgets"] = widgets.count();
}

LoadBenchmark::LoadBenchmark(const char* window, std::function<std::unique_ptr<Form>()> open, QStringList files)
{
    const std::string name(window);
    // The lambda captures open by value, so it stays valid after the constructor returns.
    benchmark::RegisterBenchmark(("Load/" + name).c_str(), [open](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(open());
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("LoadFloor/" + name).c_str(), [open, files](benchmark::State& state) {
        runLoadFloor(state, bareWidgetsOf(*open()), files);
    })->Unit(benchmark::kMicrosecond);
    // The temporary Ratio only appends the name pair for the table.
    Ratio(("Load/" + name).c_str(), ("LoadFloor/" + name).c_str());
}

void runDurableWrite(benchmark::State& state, const QStringList& files)
{
    std::vector<std::pair<QString, QString>> contents;
    for (const QString& file : files)
        contents.emplace_back(file, decodeFileText(readRaw(file)));
    for (auto _ : state)
        for (const auto& [file, text] : contents)
            if (!Files::writeText(file, text))
                state.SkipWithError("write failed");
}

} // namespace zt::bench
