#pragma once

#include "utils/gui/renderers/ColorTableCellRendererAbstract.h"

#include <QColor>

#include <array>

// One background colour per topic (the row's marker is the topic's palette index), for tabs whose
// topic string holds a wildcard.
class ColorTableCellRendererForTopic : public ColorTableCellRendererAbstract {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "ColorTableCellRendererForTopic";
    static constexpr int COLOR_ARRAY_SIZE = 15;
    static inline const std::array<QColor, COLOR_ARRAY_SIZE> colorArray{
        QColor(255, 255, 255), QColor(255, 255, 128), QColor(157, 255, 157), QColor(170, 255, 255),
        QColor(255, 147, 255), QColor(255, 119, 119), QColor(185, 115, 115), QColor(255, 148, 40),
        QColor(192, 192, 192), QColor(191, 219, 149), QColor(10, 245, 192),  QColor(158, 180, 228),
        QColor(253, 115, 139), QColor(126, 221, 241), QColor(235, 239, 86)};

    explicit ColorTableCellRendererForTopic(QObject* parent = nullptr) : ColorTableCellRendererAbstract(parent) {}

    QColor backgroundFor(int row, const QPalette& table) const override;
    QColor foregroundFor(int row, const QPalette& table) const override;
};
