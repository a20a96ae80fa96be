#pragma once
// What every program does before and right after creating its QApplication.
#include <QByteArray>

class QWidget;

class QApplication;

namespace common {

// True when the X11 display can be opened (or another platform was chosen); otherwise says
// so in Portuguese on the standard error, where Qt would abort with a message in English.
bool displayReachable();
// Follows the desktop's scale (Xft.dpi, QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS), rounded
// to a whole factor so that every pixel of the 1× boards becomes a clean square; fonts keep
// their 96 dpi sizes in device-independent pixels, so the layout never depends on the dpi.
void prepareEnvironment();
// One pixel of the program is one pixel of the screen, at 96 dpi, whatever the desktop
// says: for the tests' pixel checks and for the screen saver's animation.
void prepareDevicePixels();
// The whole factor by which Qt would scale this desktop, for a program that keeps one pixel
// of its own per screen pixel (prepareDevicePixels) and scales its pictures itself: read from
// the environment and from the X resources of the default screen. Call before
// prepareDevicePixels, which hides what it reads from Qt.
int desktopScale();
// The same from its sources: QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS (its first screen),
// QT_ENABLE_HIGHDPI_SCALING, and the X resource database (the text of RESOURCE_MANAGER,
// whose Xft.dpi gives the screen's factor as dpi / 96). Each factor is rounded to a whole one,
// as prepareEnvironment does; never below 1.
int desktopScaleFrom(const QByteArray& scaleFactor, const QByteArray& screenFactors, const QByteArray& enableHighDpi,
                     const QByteArray& resources);
// A scale factor as the user wrote it in QT_SCALE_FACTOR, rounded to a whole factor of at
// least 1; empty when the text is no number.
QByteArray wholeScaleFactor(const QByteArray& text);
// Portuguese (Brazil) texts for the standard buttons ("Sim", "Não", "Cancelar"), and Qt's own
// file and colour dialogs, which speak it.
void installTranslations(QApplication& app);
// The program's window class and the desktop entry the desktop matches it with, before its
// first window is made. `program` is the command name ("rovavevu", "tramalex", "brelmo").
void identifyProgram(QApplication& app, const char* program);
// The program's icon on every window, drawn once `janela` has painted its first picture:
// drawing it in its five sizes and sending them would hold that picture back.
void programIconAfterFirstPaint(QApplication& app, const char* program, QWidget* janela);

}  // namespace common
