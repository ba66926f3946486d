// Between a canvas and the control that shows it: what a drawing operation tells about the area
// it reports, beyond its bounds (a solid fill leaves a rectangle in one colour, whose averaged
// picture is that colour, so the control needs no averaging there), and the memory of their
// large pictures.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

class TCanvas;

// Asked while the canvas reports a change (inside TCanvas::Geaendert): whether the operation
// that reports it left the logical rectangle `bereich` of this canvas in the single fine colour
// `farbe`. False outside such a report and for every operation that may leave more colours.
bool EinfarbigGemalt(const TCanvas &canvas, QRect &bereich, QRgb &farbe);

// A new picture of 32 bits per pixel (its contents undefined). A large one lies in memory that
// the system may hand out in huge pages: its first drawing then takes a few page faults instead
// of one for every 4 KiB. Freed like any picture, the memory goes back to the system.
QImage GrossesBild(QSize groesse, QImage::Format format);
