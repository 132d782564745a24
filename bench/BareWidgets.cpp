/*
 * Describes a window as a flat list of widget items that can be rebuilt as plain Qt widgets or
 * written to bytes and read back. build makes a top-level window with the stored geometry and
 * font, then creates one widget per item in list order, parenting each one to an earlier item or
 * to the window. toBytes and fromBytes write and read the same field order through QDataStream, so
 * any change to one must be made in the other.
 */
#include "BareWidgets.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QGroupBox>
#include <QIODevice>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zt::bench {

BareWidgets::BareWidgets(QRect geometry, QFont font, std::vector<Item> items)
    : geometry_(geometry), font_(std::move(font)), items_(std::move(items))
{
}

std::unique_ptr<QWidget> BareWidgets::build() const
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(geometry_);
    window->setFont(font_);
    std::vector<QWidget*> made;
    made.reserve(items_.size());
    for (const Item& item : items_) {
        // The parent index must name an earlier item, because made only holds the widgets already
        // created; for example, parent 2 uses the third widget made.
        QWidget* parent = item.parent >= 0 ? made[static_cast<std::size_t>(item.parent)] : window.get();
        QWidget* w = nullptr;
        switch (item.kind) {
        // Each widget is given its Qt parent here, so deleting the returned window deletes every
        // widget built.
        case Kind::Button: w = new QPushButton(item.text, parent); break;
        case Kind::Line: w = new QLineEdit(item.text, parent); break;
        case Kind::Plain: w = new QPlainTextEdit(item.text, parent); break;
        case Kind::Option: w = new QRadioButton(item.text, parent); break;
        case Kind::Check: w = new QCheckBox(item.text, parent); break;
        case Kind::Combo: {
            auto* c = new QComboBox(parent);
            c->addItems(item.rows);
            w = c;
            break;
        }
        case Kind::List: {
            auto* l = new QListWidget(parent);
            l->addItems(item.rows);
            w = l;
            break;
        }
        case Kind::Group: w = new QGroupBox(item.text, parent); break;
        case Kind::Label: w = new QLabel(item.text, parent); break;
        case Kind::Other: w = new QWidget(parent); break;
        }
        // The geometry is relative to the widget's parent, which is either an earlier item or the
        // window.
        w->setGeometry(item.geometry);
        if (item.font)
            w->setFont(*item.font);
        if (item.hidden)
            w->hide();
        made.push_back(w);
    }
    return window;
}

QByteArray BareWidgets::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // This field order is the byte format: fromBytes reads the geometry, the font and the count,
    // then eight values per item in the order written below.
    out << geometry_ << font_ << qint32(items_.size());
    for (const Item& item : items_) {
        // A font is always written, a default QFont when the item has none, so every record has
        // the same shape; the flag before it tells fromBytes whether to keep it.
        out << qint32(item.kind) << qint32(item.parent) << item.geometry << item.text << item.rows
            << item.font.has_value() << item.font.value_or(QFont()) << item.hidden;
    }
    return bytes;
}

BareWidgets BareWidgets::fromBytes(const QByteArray& bytes)
{
    QDataStream in(bytes);
    QRect geometry;
    QFont font;
    qint32 count = 0;
    in >> geometry >> font >> count;
    // A negative count gives an empty list instead of a huge allocation; for example, -3 becomes
    // 0.
    std::vector<Item> items(static_cast<std::size_t>(std::max(count, 0)));
    for (Item& item : items) {
        qint32 kind = 0;
        qint32 parent = -1;
        bool ownFont = false;
        QFont itemFont;
        in >> kind >> parent >> item.geometry >> item.text >> item.rows >> ownFont >> itemFont >> item.hidden;
        // The integer maps back to the enumerator with that underlying value, matching the
        // qint32(item.kind) that toBytes writes.
        item.kind = static_cast<Kind>(kind);
        item.parent = parent;
        // Without the flag the item's font stays empty, so build leaves that widget with the font
        // it inherits.
        if (ownFont)
            item.font = itemFont;
    }
    return BareWidgets(geometry, font, std::move(items));
}

} // namespace zt::bench
