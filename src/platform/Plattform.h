// Start-up of the platform layer: resources, fonts, application-wide settings.
#pragma once

// Call once after the QApplication exists. It calls SchriftenSicherstellen, which reads the font
// configuration, unless schriftenPruefen is false: the program reads the configuration on a
// thread beside its start-up and makes sure of a face itself once that has finished.
void PlattformStarten(bool schriftenPruefen = true);

// Whether there is a face to write with: the program's face or any face that stands in for it.
bool SchriftVorhanden();
// Makes text readable where the font configuration offers no face at all (empty or broken): the
// faces of the packages the program depends on are then loaded from their files. When those are
// missing too, one line on stderr says what to install; the program goes on, and the canvas then
// draws no glyphs. Returns whether there is a face now.
bool SchriftenSicherstellen();

// Makes the program's pictures readable (idempotent); possible before the QApplication exists.
void RessourcenLaden();
