#include "generator/balancete/chave_empenho.h"

#include "generator/court_file_writer.h"

#include <array>

namespace prestador {

namespace {

const std::array<const char*, 10> kColunas = {"CODPROGRAMA",  "CODORGAO",    "CODUNIDADE",      "CODFUNCAO",
                                              "CODSUBFUNCAO", "NATUREZAACAO", "NROPROJATIV",     "ELEMENTODESPESA",
                                              "SUBELEMENTO",  "NROEMPENHO"};
// From NATUREZAACAO on, the fields that may be taken without blanks.
constexpr size_t kPrimeiroAparado = 5;

}  // namespace

ChaveEmpenho::ChaveEmpenho(const Row& row, bool aparados) : m_row(row), m_aparados(aparados) {}

CourtRecord ChaveEmpenho::registro(const CourtFileWriter& out, const QString& tipo) const {
    CourtRecord record = out.record(tipo);
    for (size_t i = 0; i < kColunas.size(); ++i) {
        const Value& v = m_row.value(kColunas[i]);
        if (m_aparados && i >= kPrimeiroAparado && !v.isNull())
            record.set(kColunas[i], v.toText().trimmed());
        else
            record.set(kColunas[i], v);
    }
    return record;
}

std::optional<QString> ChaveEmpenho::texto(const Row& row) {
    QString out;
    for (const char* coluna : kColunas) {
        const Value& v = row.value(coluna);
        if (v.isNull()) return std::nullopt;
        QString t = v.toText();
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        out += t;
        out += QChar(0x1F);
    }
    return out;
}

}  // namespace prestador
