#pragma once
// Values that start-up works out.

// The Magnetic Rule Zone item that a zone checks: 2 x zone - 1, halves to even; -1 when
// that lies off the seven items.
int MagneticZoneItem(double zoneMm);
