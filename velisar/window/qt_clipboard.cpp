/*
 * Forwards the clipboard interface's clear and setText to the application's system clipboard,
 * which needs a running QGuiApplication.
 */
#include "velisar/window/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velisar {

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

} // namespace velisar
