#pragma once

#include "generator/record_layout.h"

#include <QString>
#include <vector>

namespace prestador {

// The layouts of every court file of both sets, as data. A writer takes its
// file's layout from here, fills a record per field name and hands it to the
// CourtFileWriter, which formats, frames, numbers and encodes it.
//
// A new file is one more function in court_layouts.cpp returning its
// FileLayout, listed in all(); the layout test checks its widths against the
// record lengths the court's description of the file gives.
class CourtLayouts {
public:
    static const std::vector<FileLayout>& all();
    // Throws std::logic_error when the set has no such file.
    static const FileLayout& get(FileSet set, const QString& code);
};

}  // namespace prestador
