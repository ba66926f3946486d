// Start-up of the platform layer: resources, fonts, application-wide settings.
#pragma once

// Call once after the QApplication exists.
void PlattformStarten();
