#include "platform/Theme.h"

#include <QApplication>

namespace tallix::platform {

QString DialogStyleSheet()
{
    // Paper #FFF8E7, panel border #E6D9B8, ink #1F3A5F, accent sky blue #3A8DDE. Font sizes stay
    // those of each dialog, whose controls have fixed places; message boxes lay themselves out
    // and get a comfortable reading size.
    return QStringLiteral(R"(
QDialog, QMessageBox {
    background: #FFF8E7;
}
QDialog QLabel, QMessageBox QLabel, QDialog QCheckBox, QDialog QGroupBox {
    color: #1F3A5F;
}
QMessageBox QLabel {
    font-size: 16px;
}
QDialog QGroupBox {
    background: rgba(255, 255, 255, 200);
    border: 1px solid #E6D9B8;
    border-radius: 8px;
    margin-top: 6px;
}
QDialog QGroupBox::title {
    subcontrol-origin: margin;
    left: 10px;
    padding: 0 4px;
}
QDialog QPushButton, QMessageBox QPushButton {
    color: white;
    font-weight: bold;
    border: 1px solid #2A6FB5;
    border-radius: 7px;
    padding: 2px 10px;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #63A9EC, stop: 1 #3A8DDE);
}
QMessageBox QPushButton {
    min-width: 72px;
    min-height: 26px;
    font-size: 15px;
}
QDialog QPushButton:hover, QMessageBox QPushButton:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #7DB8F0, stop: 1 #56A0E6);
}
QDialog QPushButton:pressed, QMessageBox QPushButton:pressed {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #3480C9, stop: 1 #2C73B8);
    padding-top: 3px;
}
QDialog QPushButton:focus, QMessageBox QPushButton:focus {
    border: 2px solid #1F3A5F;
}
QDialog QPushButton:disabled, QMessageBox QPushButton:disabled {
    color: #E8EEF5;
    background: #A9C4DE;
    border-color: #A9C4DE;
}
QDialog QCheckBox:focus {
    color: #0E2847;
    text-decoration: underline;
}
QDialog QSlider::groove:horizontal {
    height: 6px;
    border-radius: 3px;
    background: #E6D9B8;
}
QDialog QSlider::sub-page:horizontal {
    border-radius: 3px;
    background: #3A8DDE;
}
QDialog QSlider::sub-page:horizontal:disabled {
    background: #C9C1AE;
}
QDialog QSlider::handle:horizontal {
    width: 14px;
    margin: -5px 0;
    border-radius: 7px;
    border: 1px solid #2A6FB5;
    background: white;
}
QDialog QSlider::handle:horizontal:focus {
    border: 2px solid #1F3A5F;
}
QDialog QSlider::handle:horizontal:disabled {
    border-color: #C9C1AE;
    background: #F2EEE4;
}
)");
}

void ApplyDialogTheme(QApplication& application)
{
    application.setStyleSheet(DialogStyleSheet());
}

} // namespace tallix::platform
