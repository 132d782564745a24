#pragma once
#include <QByteArray>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace zt::bench {

// A window's widgets made bare: the same kinds and counts, places, texts and fonts, and which are
// shown; no handlers, no files. Plain Qt, so that a program of Qt alone can make them too.
class BareWidgets {
public:
    enum class Kind { Button, Line, Plain, Option, Check, Combo, List, Group, Label, Other };
    struct Item {
        Kind kind = Kind::Other;
        int parent = -1; // index of the item it sits in, or -1 for the window
        QRect geometry;
        QString text;
        QStringList rows;
        std::optional<QFont> font; // where the widget has its own
        bool hidden = false;
    };

    BareWidgets(QRect geometry, QFont font, std::vector<Item> items);
    std::unique_ptr<QWidget> build() const;
    int count() const { return static_cast<int>(items_.size()); }

    // For a program of its own.
    QByteArray toBytes() const;
    static BareWidgets fromBytes(const QByteArray& bytes);

private:
    QRect geometry_;
    QFont font_;
    std::vector<Item> items_;
};

} // namespace zt::bench
