#pragma once

class QWidget;

// Gives a window of the program its form font: "MS UI Gothic", 13 pixels, drawn by the installed
// family the face table names for it.
void SetFormFont(QWidget& form);
