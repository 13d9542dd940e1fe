#include "datapacket_writer.h"

#include <QSaveFile>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace prestador::sample {

void DataPacketWriter::addRow(const QStringList& values) {
    if (values.size() != static_cast<qsizetype>(m_fields.size()))
        throw std::invalid_argument("DataPacketWriter: a row needs one value per field");
    m_rows.push_back(values);
}

void DataPacketWriter::save(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(("Não foi possível gravar " + path).toStdString());
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(0);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("METADATA"));
    xml.writeStartElement(QStringLiteral("FIELDS"));
    for (const Field& f : m_fields) {
        xml.writeEmptyElement(QStringLiteral("FIELD"));
        xml.writeAttribute(QStringLiteral("attrname"), f.name);
        xml.writeAttribute(QStringLiteral("fieldtype"), QStringLiteral("string"));
        xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(f.width));
    }
    xml.writeEndElement();  // FIELDS
    xml.writeEmptyElement(QStringLiteral("PARAMS"));
    xml.writeEndElement();  // METADATA
    xml.writeStartElement(QStringLiteral("ROWDATA"));
    for (const QStringList& row : m_rows) {
        xml.writeEmptyElement(QStringLiteral("ROW"));
        for (size_t i = 0; i < m_fields.size(); ++i)
            xml.writeAttribute(m_fields[i].name, row.at(static_cast<qsizetype>(i)));
    }
    xml.writeEndElement();  // ROWDATA
    xml.writeEndElement();  // DATAPACKET
    xml.writeEndDocument();
    if (xml.hasError() || !file.commit())
        throw std::runtime_error(("Não foi possível gravar " + path).toStdString());
}

}  // namespace prestador::sample
