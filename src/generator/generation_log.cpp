#include "generator/generation_log.h"

#include <QSaveFile>
#include <QXmlStreamWriter>
#include <algorithm>

namespace prestador {

namespace {

struct ColumnInfo {
    const char* field;
    const char* title;
};

// Field names of the log's packet and the grid's titles, in column order.
const ColumnInfo kColumns[GenerationLog::ColumnCount] = {
    {"TIPOARQUIVO", "Tipo de Arquivo"}, {"ARQUIVO", "Arquivo"},       {"REGISTRO", "Nrº da Linha"},
    {"DESCRICAO", "Descrição do Erro"}, {"RESOLVER", "Como Resolver"}, {"DATA", "Data de Geração"},
    {"HORA", "Hora"},
};

constexpr int kShortText = 50;
constexpr int kLongText = 5000;

template <class T>
int compareValues(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

GenerationLog::GenerationLog(QObject* parent)
    : QAbstractTableModel(parent), m_clock([] { return QDateTime::currentDateTime(); }) {}

bool GenerationLog::lessThan(const LogEntry& a, const LogEntry& b) const {
    int c = 0;
    switch (m_sortColumn) {
    case TipoArquivo: c = QString::compare(a.tipoArquivo, b.tipoArquivo); break;
    case Arquivo: c = QString::compare(a.arquivo, b.arquivo); break;
    case Registro: c = compareValues(a.registro, b.registro); break;
    case Descricao: c = QString::compare(a.descricao, b.descricao); break;
    case Resolver: c = QString::compare(a.resolver, b.resolver); break;
    case Data: c = compareValues(a.data, b.data); break;
    case Hora: c = compareValues(a.hora, b.hora); break;
    default: return a.ordem < b.ordem;
    }
    if (c == 0) return a.ordem < b.ordem;
    return m_sortOrder == Qt::AscendingOrder ? c < 0 : c > 0;
}

void GenerationLog::Log(const QString& tipoArquivo, const QString& arquivo, const QString& descricao,
                        const QString& resolver, int registro) {
    const QDateTime now = m_clock();
    LogEntry e{tipoArquivo.left(kShortText), arquivo.left(kShortText), registro, descricao.left(kLongText),
               resolver.left(kLongText),     now.date(),               now.time(),
               m_next++};
    auto pos = m_entries.end();
    if (m_sortColumn >= 0)
        pos = std::upper_bound(m_entries.begin(), m_entries.end(), e,
                               [this](const LogEntry& x, const LogEntry& y) { return lessThan(x, y); });
    const int row = static_cast<int>(pos - m_entries.begin());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.insert(pos, std::move(e));
    endInsertRows();
    m_modified = true;
}

void GenerationLog::clear() {
    if (m_entries.empty()) return;
    beginResetModel();
    m_entries.clear();
    endResetModel();
    m_modified = true;
}

void GenerationLog::sortByColumn(int column) {
    if (column < 0 || column >= ColumnCount) return;
    const Qt::SortOrder order = (column == m_sortColumn && m_sortOrder == Qt::AscendingOrder)
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    sort(column, order);
}

void GenerationLog::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_sortColumn = column;
    m_sortOrder = order;
    std::sort(m_entries.begin(), m_entries.end(),
                     [this](const LogEntry& x, const LogEntry& y) { return lessThan(x, y); });
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool GenerationLog::save(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("METADATA"));
    xml.writeStartElement(QStringLiteral("FIELDS"));
    for (int c = 0; c < ColumnCount; ++c) {
        xml.writeEmptyElement(QStringLiteral("FIELD"));
        xml.writeAttribute(QStringLiteral("attrname"), QLatin1String(kColumns[c].field));
        switch (c) {
        case Registro: xml.writeAttribute(QStringLiteral("fieldtype"), QStringLiteral("i4")); break;
        case Data: xml.writeAttribute(QStringLiteral("fieldtype"), QStringLiteral("date")); break;
        case Hora: xml.writeAttribute(QStringLiteral("fieldtype"), QStringLiteral("time")); break;
        default:
            xml.writeAttribute(QStringLiteral("fieldtype"), QStringLiteral("string"));
            xml.writeAttribute(QStringLiteral("WIDTH"),
                               QString::number(c == Descricao || c == Resolver ? kLongText : kShortText));
        }
    }
    xml.writeEndElement();  // FIELDS
    xml.writeEmptyElement(QStringLiteral("PARAMS"));
    xml.writeEndElement();  // METADATA
    xml.writeStartElement(QStringLiteral("ROWDATA"));
    for (const LogEntry& e : m_entries) {
        xml.writeEmptyElement(QStringLiteral("ROW"));
        xml.writeAttribute(QLatin1String(kColumns[TipoArquivo].field), e.tipoArquivo);
        xml.writeAttribute(QLatin1String(kColumns[Arquivo].field), e.arquivo);
        xml.writeAttribute(QLatin1String(kColumns[Registro].field), QString::number(e.registro));
        xml.writeAttribute(QLatin1String(kColumns[Descricao].field), e.descricao);
        xml.writeAttribute(QLatin1String(kColumns[Resolver].field), e.resolver);
        xml.writeAttribute(QLatin1String(kColumns[Data].field), e.data.toString(QStringLiteral("yyyyMMdd")));
        xml.writeAttribute(QLatin1String(kColumns[Hora].field), e.hora.toString(QStringLiteral("HH:mm:ss")));
    }
    xml.writeEndElement();  // ROWDATA
    xml.writeEndElement();  // DATAPACKET
    xml.writeEndDocument();
    if (xml.hasError() || !file.commit()) return false;
    m_modified = false;
    return true;
}

QString GenerationLog::columnTitle(int column) {
    if (column < 0 || column >= ColumnCount) return QString();
    return QString::fromUtf8(kColumns[column].title);
}

int GenerationLog::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size(); }

int GenerationLog::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant GenerationLog::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= size()) return QVariant();
    const LogEntry& e = entry(index.row());
    switch (index.column()) {
    case TipoArquivo: return e.tipoArquivo;
    case Arquivo: return e.arquivo;
    case Registro: return e.registro;
    case Descricao: return e.descricao;
    case Resolver: return e.resolver;
    case Data: return e.data.toString(QStringLiteral("dd/MM/yyyy"));
    case Hora: return e.hora.toString(QStringLiteral("HH:mm:ss"));
    default: return QVariant();
    }
}

QVariant GenerationLog::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return columnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace prestador
