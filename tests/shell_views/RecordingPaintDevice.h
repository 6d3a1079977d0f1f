/*
 * Gathers what a QPainter draws on the device: mapped pixmap rectangles with pixmap sizes, and
 * texts with their baseline origins. The device gives Qt its size and metrics and hands out the
 * one engine it owns, whose two vectors fill in painting order. Nothing here clears them, so a
 * second painting on the same device adds to the first.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <vector>

// A paint device that draws nothing and records where pixmaps and texts were drawn, so that a
// test can check the positions a control paints at.
class RecordingPaintEngine final : public QPaintEngine {
public:
    struct Pixmap {
        QRectF target;
        QSize size;
    };
    struct Text {
        QPointF origin; // the left end of the baseline
        QString text;
    };

    // With all features claimed, QPainter leaves transforms to the engine instead of emulating
    // them, so the draw calls map their coordinates themselves.
    RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF&) override {
        pixmaps.push_back({painter()->combinedTransform().mapRect(target), pixmap.size()});
    }
    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        texts.push_back({painter()->combinedTransform().map(origin), item.text()});
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawImage(const QRectF& target, const QImage& image, const QRectF&,
                   Qt::ImageConversionFlags) override {
        drawPixmap(target, QPixmap::fromImage(image), {});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Pixmap> pixmaps;
    std::vector<Text> texts;
};

class RecordingPaintDevice final : public QPaintDevice {
public:
    explicit RecordingPaintDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const yet returns a non-const pointer to this member.
    mutable RecordingPaintEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // This metric is the ratio times Qt's fixed-point scale, so the bare scale means a
            // ratio of 1, in step with the case above.
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize size_;
};
