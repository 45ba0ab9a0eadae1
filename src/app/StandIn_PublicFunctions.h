#pragma once
// STAND-IN, deleted when the shared helper routines land on main.
#include <QString>
#include <cstdint>

class QComboBox;

double ParseNumber(const QString& Value);
void FillBarcodeList(QComboBox* list);
int16_t AutoCompleteCombo(QComboBox* Combo, int16_t& KeyAscii);
void SelectComboItem(QComboBox* Combo);
int32_t ShellOpen(const QString& Target, int32_t ShowCmd);
