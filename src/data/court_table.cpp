#include "data/court_table.h"

#include "common/text_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace prestador {

CourtTableError::CourtTableError(const QString& message, const QString& file)
    : std::runtime_error(message.toStdString()), m_message(message), m_file(file) {}

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

[[noreturn]] void notAPacket(const QString& path) {
    throw CourtTableError(QStringLiteral("O arquivo da tabela do TCE %1 não está no formato esperado "
                                         "(DATAPACKET com METADATA e ROWDATA).")
                              .arg(shown(path)),
                          path);
}

bool declaresEncoding(const QByteArray& bytes) {
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml[^>]*\bencoding\s*=\s*["'][^"']+["'])"));
    return declaration.match(QString::fromLatin1(bytes.left(256))).hasMatch();
}

bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

QString attributeName(const QXmlStreamAttribute& a) { return a.name().toString(); }

QString attributeValue(const QXmlStreamAttributes& attributes, QStringView name) {
    for (const QXmlStreamAttribute& a : attributes)
        if (a.name().compare(name, Qt::CaseInsensitive) == 0) return a.value().toString();
    return QString();
}

}  // namespace

CourtTable CourtTable::load(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    QString path = dir.filePath(fileName);
    if (!QFileInfo::exists(path)) {
        for (const QString& entry : dir.entryList(QDir::Files)) {
            if (entry.compare(fileName, Qt::CaseInsensitive) == 0) {
                path = dir.filePath(entry);
                break;
            }
        }
    }
    return loadFile(path);
}

CourtTable CourtTable::loadFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        throw CourtTableError(QStringLiteral("O arquivo da tabela do TCE %1 não foi encontrado.").arg(shown(path)), path);
    if (!file.open(QIODevice::ReadOnly))
        throw CourtTableError(QStringLiteral("O arquivo da tabela do TCE %1 não pôde ser aberto: %2")
                                  .arg(shown(path), file.errorString()),
                              path);
    const QByteArray bytes = file.readAll();

    QXmlStreamReader xml;
    if (declaresEncoding(bytes) || isUtf8(bytes))
        xml.addData(bytes);
    else
        xml.addData(fromWindows1252(bytes));

    CourtTable table;
    table.m_path = path;
    QStringList stack;  // names of the open elements, upper case
    bool sawMetadata = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            stack.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString().toUpper();
        if (stack.isEmpty() && name != QLatin1String("DATAPACKET")) notAPacket(path);
        const QString parent = stack.join(QLatin1Char('/'));
        stack << name;
        if (parent == QLatin1String("DATAPACKET") && name == QLatin1String("METADATA")) {
            sawMetadata = true;
        } else if (parent == QLatin1String("DATAPACKET/METADATA/FIELDS") && name == QLatin1String("FIELD")) {
            const QString column = attributeValue(xml.attributes(), u"attrname");
            if (column.isEmpty()) continue;
            const QString key = column.toUpper();
            if (!table.m_columnIndex.contains(key)) table.m_columnIndex.insert(key, static_cast<int>(table.m_columns.size()));
            table.m_columns << column;
        } else if (parent == QLatin1String("DATAPACKET/ROWDATA") && name == QLatin1String("ROW")) {
            QStringList row;
            row.resize(table.m_columns.size());
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                const int i = table.columnIndex(attributeName(a));
                if (i >= 0) row[i] = a.value().toString();
            }
            table.m_rows.push_back(std::move(row));
        }
    }
    if (xml.hasError())
        throw CourtTableError(QStringLiteral("O arquivo da tabela do TCE %1 está danificado e não pôde ser lido "
                                             "(linha %2, coluna %3): %4")
                                  .arg(shown(path))
                                  .arg(xml.lineNumber())
                                  .arg(xml.columnNumber())
                                  .arg(xml.errorString()),
                              path);
    if (!sawMetadata) notAPacket(path);
    return table;
}

QString CourtTable::fileName() const { return QFileInfo(m_path).fileName(); }

int CourtTable::columnIndex(QStringView name) const { return m_columnIndex.value(name.toString().toUpper(), -1); }

int CourtTable::requireColumn(QStringView name) const {
    const int i = columnIndex(name);
    if (i < 0)
        throw CourtTableError(QStringLiteral("A tabela do TCE %1 não tem a coluna %2.").arg(shown(m_path), name.toString()),
                              m_path);
    return i;
}

QString CourtTable::text(int row, QStringView column) const { return text(row, requireColumn(column)); }

QStringList CourtTable::values(QStringView column) const {
    const int c = requireColumn(column);
    QStringList out;
    out.reserve(rowCount());
    for (const QStringList& row : m_rows) out << row[c];
    return out;
}

int CourtTable::find(QStringView column, const QString& value) const {
    const int c = requireColumn(column);
    auto it = m_indexes->find(c);
    if (it == m_indexes->end()) {
        QHash<QString, int> index;
        for (int r = rowCount() - 1; r >= 0; --r) index.insert(m_rows[static_cast<size_t>(r)][c], r);
        it = m_indexes->insert(c, std::move(index));
    }
    return it->value(value, -1);
}

}  // namespace prestador
