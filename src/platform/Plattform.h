// Start-up of the platform layer: resources, fonts, application-wide settings.
#pragma once

// Call once after the QApplication exists.
void PlattformStarten();

// Makes the program's pictures readable (idempotent); possible before the QApplication exists.
void RessourcenLaden();
