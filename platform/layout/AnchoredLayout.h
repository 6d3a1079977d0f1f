#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace platform {

// A window's controls placed from a design in pixels (at the window's design font), scaled to
// the font in use and stretched to the window's size: each control keeps its scaled distance to
// the edges it is anchored to, and a control anchored to two opposite edges takes the window's
// extra (or missing) room in that direction. At scale 1 and the design size every control lies
// exactly at its design rectangle. A label grows to show its text: a word-wrapped one in height,
// any other to its size hint. Controls are not owned; one that is gone is passed over.
class AnchoredLayout {
public:
    enum Edge : unsigned { Left = 1, Right = 2, Top = 4, Bottom = 8 };

    explicit AnchoredLayout(QSize design) : design_(design) {}

    void add(QWidget* control, QRect design, unsigned edges = Left | Top);
    void setScale(double scale) { scale_ = scale; }
    double scale() const { return scale_; }
    // The design size at the scale.
    QSize scaledDesign() const;
    // A design length at the scale, rounded.
    int scaled(int length) const;
    // Places every control for a window whose client area is `client`.
    void apply(QSize client) const;
    // Where apply(client) puts `control`; an empty rectangle for a control not added.
    QRect placement(const QWidget* control, QSize client) const;

private:
    struct Item {
        QPointer<QWidget> control;
        QRect design;
        unsigned edges;
    };
    QRect place(const Item& item, QSize client) const;

    QSize design_;
    double scale_ = 1.0;
    std::vector<Item> items_;
};

} // namespace platform
