/*
 * Switches the whole application to the Fusion style with a dark palette, giving tests the look of
 * a dark desktop. The style and palette are application-wide and stay in force until something
 * changes them again.
 */
#pragma once

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

// A dark desktop such as a dark colour scheme with the Fusion style gives.
inline void useDarkPalette() {
    // Fusion draws with the palette's colour roles, so the colours set below show up in the
    // widgets.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    // The application palette reaches widgets that already exist as well as those created later.
    QApplication::setPalette(dark);
}
