/*
 * Builds small widgets, adds them to the tool bar it is given and returns the one the caller has
 * to update later.
 */
#include "tools/frame/ToolWindowParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

QLineEdit* ToolWindowParts::addLastRefreshed(QToolBar* bar, const LanguageBundle::Ptr& labels) {
    bar->addWidget(new QLabel(labels->getString(QStringLiteral("popup.lastrefreshed")) + QStringLiteral(" ")));
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 24);
    bar->addWidget(field);
    return field;
}

QLabel* ToolWindowParts::addNotice(QToolBar* bar) {
    auto* spacer = new QWidget;
    spacer->setFixedWidth(16);
    bar->addWidget(spacer);
    auto* notice = new QLabel;
    notice->setTextFormat(Qt::PlainText);
    // The width hint is ignored, so a long notice takes the room that is left and does not force
    // the window wider.
    notice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette palette = notice->palette();
    palette.setColor(QPalette::WindowText, QColor(160, 0, 0));
    notice->setPalette(palette);
    bar->addWidget(notice);
    return notice;
}
