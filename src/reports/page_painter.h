#pragma once

#include "reports/report_page.h"

class QPainter;

namespace prestador::report {

// Paints laid-out pages on any device (preview, printer, PDF, image). The
// painter's origin must be the corner of the sheet; millimetres become device
// pixels by the device's resolution, fonts keep their point sizes. Colours are
// opaque and images are flattened on white (PDF/A allows no transparency).
class PagePainter {
public:
    static void paint(QPainter& painter, const Page& page);
};

}  // namespace prestador::report
