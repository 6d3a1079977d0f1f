#include "platform/layout/AnchoredLayout.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace platform {

void AnchoredLayout::add(QWidget* control, QRect design, unsigned edges) {
    items_.push_back({control, design, edges});
}

int AnchoredLayout::scaled(int length) const {
    return static_cast<int>(std::lround(length * scale_));
}

QSize AnchoredLayout::scaledDesign() const {
    return {scaled(design_.width()), scaled(design_.height())};
}

QRect AnchoredLayout::place(const Item& item, QSize client) const {
    const QSize full = scaledDesign();
    const int dx = client.width() - full.width();
    const int dy = client.height() - full.height();
    // Both edges scaled, so that controls that meet in the design meet at every scale.
    int left = scaled(item.design.left());
    int right = scaled(item.design.left() + item.design.width());
    int top = scaled(item.design.top());
    int bottom = scaled(item.design.top() + item.design.height());
    if (item.edges & Right) {
        right += dx;
        if (!(item.edges & Left))
            left += dx;
    }
    if (item.edges & Bottom) {
        bottom += dy;
        if (!(item.edges & Top))
            top += dy;
    }
    QRect rect(left, top, std::max(0, right - left), std::max(0, bottom - top));
    if (const auto* label = qobject_cast<const QLabel*>(item.control.data())) {
        if (label->wordWrap())
            rect.setHeight(std::max(rect.height(), label->heightForWidth(rect.width())));
        else {
            // A line of text a pixel higher than its box loses only leading under the
            // descenders; a box that grew that pixel would overlap the field below it.
            const QSize hint = label->sizeHint();
            rect.setWidth(std::max(rect.width(), hint.width()));
            if (hint.height() > rect.height() + 1)
                rect.setHeight(hint.height());
        }
    }
    return rect;
}

void AnchoredLayout::apply(QSize client) const {
    for (const Item& item : items_)
        if (item.control)
            item.control->setGeometry(place(item, client));
}

QRect AnchoredLayout::placement(const QWidget* control, QSize client) const {
    for (const Item& item : items_)
        if (item.control == control)
            return place(item, client);
    return {};
}

} // namespace platform
