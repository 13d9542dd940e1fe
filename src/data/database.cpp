#include "data/database.h"

#include "common/text_codec.h"

#include <firebird/Interface.h>

#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>
#include <cstring>
#include <mutex>
#include <unordered_map>

using namespace Firebird;

namespace prestador {

// ---------------------------------------------------------------------------
// Errors and columns

DbError::DbError(const QString& message, long iscCode, int sqlCode, std::vector<long> codes)
    : std::runtime_error(message.toStdString()),
      m_message(message),
      m_iscCode(iscCode),
      m_sqlCode(sqlCode),
      m_codes(std::move(codes)) {}

bool DbError::hasCode(long code) const {
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

ClientLibraryError::ClientLibraryError(const QString& library)
    : std::runtime_error(("biblioteca do cliente Firebird não encontrada: " + library).toStdString()),
      m_library(library) {}

FieldNotFound::FieldNotFound(const QString& name)
    : std::runtime_error(("Field '" + name + "' not found").toStdString()), m_field(name) {}

ColumnSet::ColumnSet(std::vector<Column> columns) : m_columns(std::move(columns)) {
    for (int i = 0; i < size(); ++i) {
        const QString key = m_columns[static_cast<size_t>(i)].name.toUpper();
        if (!m_index.contains(key)) m_index.insert(key, i);
    }
}

int ColumnSet::indexOf(QAnyStringView name) const {
    return m_index.value(name.toString().toUpper(), -1);
}

QStringList ColumnSet::names() const {
    QStringList out;
    for (const Column& c : m_columns) out << c.name;
    return out;
}

Row::Row(std::shared_ptr<const ColumnSet> columns, std::vector<Value> values)
    : m_columns(std::move(columns)), m_values(std::move(values)) {}

const Value& Row::value(QAnyStringView name) const {
    const int i = m_columns ? m_columns->indexOf(name) : -1;
    if (i < 0) throw FieldNotFound(name.toString());
    return m_values[static_cast<size_t>(i)];
}

const Row& Rows::first() const {
    if (m_rows.empty()) throw std::out_of_range("consulta sem registros");
    return m_rows.front();
}

// ---------------------------------------------------------------------------
// The client library

namespace {

using GetMasterFn = IMaster* (*)();
using SqlCodeFn = ISC_LONG (*)(const ISC_STATUS*);

struct Client {
    QString library;
    IMaster* master = nullptr;
    SqlCodeFn sqlcode = nullptr;
};

std::mutex g_clientMutex;
Client g_client;

QStringList candidateLibraries(const QString& configured) {
    if (!configured.trimmed().isEmpty()) return {configured.trimmed()};
#ifdef Q_OS_WIN
    return {QStringLiteral("fbclient.dll")};
#else
    return {QStringLiteral("libfbclient.so.2"), QStringLiteral("libfbclient.so")};
#endif
}

const Client& client(const QString& configured = QString()) {
    std::lock_guard lock(g_clientMutex);
    if (g_client.master) return g_client;
    for (const QString& name : candidateLibraries(configured)) {
        auto* lib = new QLibrary(name);  // kept loaded for the life of the process
        lib->setLoadHints(QLibrary::ExportExternalSymbolsHint);
        if (!lib->load()) {
            delete lib;
            continue;
        }
        auto getMaster = reinterpret_cast<GetMasterFn>(lib->resolve("fb_get_master_interface"));
        if (!getMaster) {
            delete lib;
            continue;
        }
        g_client.library = name;
        g_client.master = getMaster();
        g_client.sqlcode = reinterpret_cast<SqlCodeFn>(lib->resolve("isc_sqlcode"));
        return g_client;
    }
    throw ClientLibraryError(candidateLibraries(configured).join(QStringLiteral(", ")));
}

DbError toDbError(IStatus* status, const TextCodec& codec) {
    std::vector<long> codes;
    const intptr_t* v = status->getErrors();
    for (const intptr_t* p = v; p && *p != isc_arg_end;) {
        const intptr_t kind = *p++;
        switch (kind) {
        case isc_arg_gds:
            codes.push_back(static_cast<long>(*p++));
            break;
        case isc_arg_cstring:
            p += 2;
            break;
        default:
            ++p;
            break;
        }
    }
    char buffer[4096];
    const Client& c = client();
    IUtil* util = c.master->getUtilInterface();
    util->formatStatus(buffer, sizeof buffer, status);
    QString message = codec.decode(buffer, static_cast<qsizetype>(std::strlen(buffer)));
    int sqlCode = 0;
    if (c.sqlcode) {
        std::vector<ISC_STATUS> vec;
        for (const intptr_t* p = v; p; ++p) {
            vec.push_back(static_cast<ISC_STATUS>(*p));
            if (*p == isc_arg_end) break;
        }
        if (!vec.empty()) sqlCode = static_cast<int>(c.sqlcode(vec.data()));
    }
    const long first = codes.empty() ? 0 : codes.front();
    return DbError(message, first, sqlCode, std::move(codes));
}

DbError plainError(const QString& message) {
    return DbError(message, 0, 0, {});
}

// Runs a call through the throwing status wrapper and turns the client's
// exception into our DbError.
template <class F>
auto guarded(const TextCodec& codec, F&& f) -> decltype(f(std::declval<ThrowStatusWrapper&>())) {
    IStatus* raw = client().master->getStatus();
    ThrowStatusWrapper status(raw);
    struct Disposer {
        IStatus* s;
        ~Disposer() { s->dispose(); }
    } disposer{raw};
    try {
        return f(status);
    } catch (const FbException& e) {
        throw toDbError(e.getStatus(), codec);
    }
}

const unsigned char kReadCommittedTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                           isc_tpb_rec_version, isc_tpb_wait};

QString normaliseDatabasePath(const QString& path) {
    // A plain local path opens the embedded engine; "host:path" goes to a server.
    return path;
}

}  // namespace

// ---------------------------------------------------------------------------
// Implementation classes

class DatabaseImpl {
public:
    ConnectionSettings settings;
    TextCodec codec;
    IAttachment* attachment = nullptr;
    ITransaction* transaction = nullptr;  // the explicit transaction, when one is active
    std::unordered_map<QString, std::shared_ptr<StatementImpl>> statements;

    explicit DatabaseImpl(ConnectionSettings s) : settings(std::move(s)), codec(settings.charset) {}
    ~DatabaseImpl() { close(); }

    void attach(bool create, const QString& defaultCharset, int pageSize);
    void close();
    void releaseStatements();

    IMaster* master() const { return client(settings.clientLibrary).master; }
    IUtil* util() const { return master()->getUtilInterface(); }

    ITransaction* startTransaction(ThrowStatusWrapper& st) {
        return attachment->startTransaction(&st, sizeof kReadCommittedTpb, kReadCommittedTpb);
    }

    void requireOpen() const {
        if (!attachment) throw plainError(QStringLiteral("A conexão com a base de dados não está aberta."));
    }

    // Runs `work` with the explicit transaction, or with a short one that is
    // committed afterwards (rolled back when work throws).
    template <class F>
    auto withTransaction(ThrowStatusWrapper& st, F&& work) -> decltype(work(static_cast<ITransaction*>(nullptr))) {
        requireOpen();
        if (transaction) return work(transaction);
        ITransaction* tra = startTransaction(st);
        try {
            if constexpr (std::is_void_v<decltype(work(tra))>) {
                work(tra);
                tra->commit(&st);
            } else {
                auto result = work(tra);
                tra->commit(&st);
                return result;
            }
        } catch (...) {
            IStatus* raw = master()->getStatus();
            CheckStatusWrapper quiet(raw);
            tra->rollback(&quiet);
            if (quiet.getState() & IStatus::STATE_ERRORS) tra->release();
            raw->dispose();
            throw;
        }
    }
};

class StatementImpl {
public:
    DatabaseImpl* db = nullptr;
    QString sql;
    IStatement* statement = nullptr;
    IMessageMetadata* inMeta = nullptr;
    IMessageMetadata* outMeta = nullptr;
    unsigned type = 0;
    std::shared_ptr<const ColumnSet> columns;
    std::vector<unsigned char> outBuffer;

    ~StatementImpl() { release(); }

    void release() {
        if (outMeta) outMeta->release();
        if (inMeta) inMeta->release();
        if (statement) {
            IStatus* raw = client().master->getStatus();
            CheckStatusWrapper quiet(raw);
            statement->free(&quiet);
            if (quiet.getState() & IStatus::STATE_ERRORS) statement->release();
            raw->dispose();
        }
        outMeta = nullptr;
        inMeta = nullptr;
        statement = nullptr;
    }

    void prepare(ThrowStatusWrapper& st, ITransaction* tra);
    // Fills the input message; may return new metadata (owned by the caller)
    // when a value needs a different description than the prepared one.
    IMessageMetadata* bind(ThrowStatusWrapper& st, ITransaction* tra, const Params& params,
                           std::vector<unsigned char>& buffer);
    std::vector<Value> readRow(ThrowStatusWrapper& st, ITransaction* tra);

    void requireValid() const {
        if (!statement) throw plainError(QStringLiteral("A conexão com a base de dados foi fechada."));
    }
};

void DatabaseImpl::attach(bool create, const QString& defaultCharset, int pageSize) {
    guarded(codec, [&](ThrowStatusWrapper& st) {
        IXpbBuilder* dpb = util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        struct Releaser {
            IXpbBuilder* b;
            ~Releaser() { b->dispose(); }
        } releaser{dpb};
        dpb->insertString(&st, isc_dpb_user_name, settings.user.toUtf8().constData());
        if (!settings.password.isEmpty())
            dpb->insertString(&st, isc_dpb_password, settings.password.toUtf8().constData());
        dpb->insertString(&st, isc_dpb_lc_ctype, codec.charset().toLatin1().constData());
        if (!settings.role.isEmpty())
            dpb->insertString(&st, isc_dpb_sql_role_name, settings.role.toUtf8().constData());
        if (settings.forcedWrites) dpb->insertInt(&st, isc_dpb_force_write, *settings.forcedWrites ? 1 : 0);
        if (create) {
            dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
            dpb->insertInt(&st, isc_dpb_page_size, pageSize);
            dpb->insertString(&st, isc_dpb_set_db_charset, defaultCharset.toLatin1().constData());
        }
        IProvider* provider = master()->getDispatcher();
        const QByteArray path = QFileInfo(settings.database).isAbsolute() || !settings.database.contains(':')
                                    ? QFile::encodeName(normaliseDatabasePath(settings.database))
                                    : settings.database.toUtf8();
        try {
            if (create)
                attachment = provider->createDatabase(&st, path.constData(), dpb->getBufferLength(&st),
                                                      dpb->getBuffer(&st));
            else
                attachment = provider->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st),
                                                      dpb->getBuffer(&st));
        } catch (...) {
            provider->release();
            throw;
        }
        provider->release();
    });
}

void DatabaseImpl::releaseStatements() {
    for (auto& [sql, s] : statements) s->release();
    statements.clear();
}

void DatabaseImpl::close() {
    if (!attachment) return;
    releaseStatements();
    IStatus* raw = master()->getStatus();
    CheckStatusWrapper quiet(raw);
    if (transaction) {
        transaction->rollback(&quiet);
        if (quiet.getState() & IStatus::STATE_ERRORS) transaction->release();
        transaction = nullptr;
    }
    quiet.init();
    attachment->detach(&quiet);
    if (quiet.getState() & IStatus::STATE_ERRORS) attachment->release();
    attachment = nullptr;
    raw->dispose();
}

void StatementImpl::prepare(ThrowStatusWrapper& st, ITransaction* tra) {
    const QByteArray text = db->codec.encode(sql);
    statement = db->attachment->prepare(&st, tra, static_cast<unsigned>(text.size()), text.constData(), 3,
                                        IStatement::PREPARE_PREFETCH_METADATA);
    type = statement->getType(&st);
    inMeta = statement->getInputMetadata(&st);
    outMeta = statement->getOutputMetadata(&st);
    std::vector<Column> cols;
    const unsigned n = outMeta->getCount(&st);
    for (unsigned i = 0; i < n; ++i) {
        Column c;
        const char* alias = outMeta->getAlias(&st, i);
        c.name = db->codec.decode(alias, static_cast<qsizetype>(std::strlen(alias)));
        if (c.name.isEmpty()) {
            const char* field = outMeta->getField(&st, i);
            c.name = db->codec.decode(field, static_cast<qsizetype>(std::strlen(field)));
        }
        const char* rel = outMeta->getRelation(&st, i);
        c.relation = db->codec.decode(rel, static_cast<qsizetype>(std::strlen(rel)));
        c.sqlType = static_cast<int>(outMeta->getType(&st, i) & ~1u);
        c.subType = outMeta->getSubType(&st, i);
        c.scale = outMeta->getScale(&st, i);
        c.length = static_cast<int>(outMeta->getLength(&st, i));
        c.nullable = outMeta->isNullable(&st, i);
        cols.push_back(std::move(c));
    }
    columns = std::make_shared<const ColumnSet>(std::move(cols));
    outBuffer.assign(outMeta->getMessageLength(&st), 0);
}

namespace {

QString describe(const Value& v) {
    return v.toText();
}

ISC_QUAD writeBlob(ThrowStatusWrapper& st, IAttachment* att, ITransaction* tra, const QByteArray& data) {
    ISC_QUAD id;
    IBlob* blob = att->createBlob(&st, tra, &id, 0, nullptr);
    qsizetype pos = 0;
    while (pos < data.size()) {
        const auto chunk = static_cast<unsigned>(std::min<qsizetype>(data.size() - pos, 32768));
        blob->putSegment(&st, chunk, data.constData() + pos);
        pos += chunk;
    }
    blob->close(&st);
    return id;
}

QByteArray readBlob(ThrowStatusWrapper& st, IAttachment* att, ITransaction* tra, ISC_QUAD id) {
    QByteArray out;
    IBlob* blob = att->openBlob(&st, tra, &id, 0, nullptr);
    char buffer[32768];
    for (;;) {
        unsigned got = 0;
        const int rc = blob->getSegment(&st, sizeof buffer, buffer, &got);
        if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT) {
            out.append(buffer, got);
            continue;
        }
        break;
    }
    blob->close(&st);
    return out;
}

qint64 pow10i(int n) {
    qint64 r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

}  // namespace

IMessageMetadata* StatementImpl::bind(ThrowStatusWrapper& st, ITransaction* tra, const Params& params,
                                      std::vector<unsigned char>& buffer) {
    const unsigned count = inMeta->getCount(&st);
    if (params.size() != count)
        throw plainError(QStringLiteral("A instrução espera %1 parâmetro(s) e recebeu %2:\n%3")
                             .arg(count)
                             .arg(params.size())
                             .arg(sql));

    // Text values longer than the described size, and parameters the server
    // could not type (such as "? IS NULL"), get a description of their own.
    std::vector<QByteArray> encoded(count);
    IMessageMetadata* meta = inMeta;
    IMetadataBuilder* builder = nullptr;
    for (unsigned i = 0; i < count; ++i) {
        const Value& v = params[i];
        const unsigned t = inMeta->getType(&st, i) & ~1u;
        if (v.isNull()) continue;
        const bool textual = std::holds_alternative<QString>(v.storage());
        if (t == SQL_TEXT || t == SQL_VARYING || t == SQL_NULL) {
            encoded[i] = db->codec.encode(v.toText());
            if (t == SQL_NULL || static_cast<unsigned>(encoded[i].size()) > inMeta->getLength(&st, i)) {
                if (!builder) builder = inMeta->getBuilder(&st);
                builder->setType(&st, i, SQL_VARYING + 1);
                builder->setLength(&st, i, std::max<unsigned>(1, static_cast<unsigned>(encoded[i].size())));
                if (t == SQL_NULL) builder->setCharSet(&st, i, inMeta->getCharSet(&st, i));
            }
        } else if (textual && t == SQL_BLOB) {
            encoded[i] = db->codec.encode(v.toText());
        }
    }
    if (builder) {
        meta = builder->getMetadata(&st);
        builder->release();
    }

    try {
        buffer.assign(meta->getMessageLength(&st), 0);
        IUtil* util = db->util();
        for (unsigned i = 0; i < count; ++i) {
            const Value& v = params[i];
            unsigned char* data = buffer.data() + meta->getOffset(&st, i);
            auto* nullFlag = reinterpret_cast<short*>(buffer.data() + meta->getNullOffset(&st, i));
            if (v.isNull()) {
                *nullFlag = -1;
                continue;
            }
            *nullFlag = 0;
            const unsigned t = meta->getType(&st, i) & ~1u;
            const int scale = meta->getScale(&st, i);
            const unsigned length = meta->getLength(&st, i);
            auto scaled = [&]() -> qint64 {
                const Decimal d = v.toDecimal().rounded(-scale);
                return d.units();
            };
            switch (t) {
            case SQL_TEXT: {
                const QByteArray& b = encoded[i];
                std::memset(data, ' ', length);
                std::memcpy(data, b.constData(), std::min<size_t>(length, static_cast<size_t>(b.size())));
                break;
            }
            case SQL_VARYING: {
                const QByteArray& b = encoded[i];
                const auto n = static_cast<unsigned short>(std::min<size_t>(length, static_cast<size_t>(b.size())));
                std::memcpy(data, &n, 2);
                std::memcpy(data + 2, b.constData(), n);
                break;
            }
            case SQL_SHORT: {
                const auto x = static_cast<short>(scaled());
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_LONG: {
                const auto x = static_cast<ISC_LONG>(scaled());
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_INT64: {
                const qint64 x = scaled();
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_FLOAT: {
                const auto x = static_cast<float>(v.toDouble());
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_DOUBLE:
            case SQL_D_FLOAT: {
                const double x = v.toDouble();
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_TYPE_DATE: {
                const QDate d = v.toDate();
                if (!d.isValid())
                    throw plainError(QStringLiteral("'%1' is not a valid date").arg(describe(v)));
                const ISC_DATE x = util->encodeDate(static_cast<unsigned>(d.year()), static_cast<unsigned>(d.month()),
                                                    static_cast<unsigned>(d.day()));
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_TYPE_TIME: {
                QTime t0 = std::holds_alternative<QTime>(v.storage()) ? std::get<QTime>(v.storage())
                                                                       : v.toDateTime().time();
                const ISC_TIME x = util->encodeTime(static_cast<unsigned>(t0.hour()), static_cast<unsigned>(t0.minute()),
                                                    static_cast<unsigned>(t0.second()),
                                                    static_cast<unsigned>(t0.msec() * 10));
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_TIMESTAMP: {
                const QDateTime dt = v.toDateTime();
                if (!dt.isValid())
                    throw plainError(QStringLiteral("'%1' is not a valid date").arg(describe(v)));
                ISC_TIMESTAMP x;
                x.timestamp_date = util->encodeDate(static_cast<unsigned>(dt.date().year()),
                                                    static_cast<unsigned>(dt.date().month()),
                                                    static_cast<unsigned>(dt.date().day()));
                x.timestamp_time = util->encodeTime(static_cast<unsigned>(dt.time().hour()),
                                                    static_cast<unsigned>(dt.time().minute()),
                                                    static_cast<unsigned>(dt.time().second()),
                                                    static_cast<unsigned>(dt.time().msec() * 10));
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_BLOB: {
                const QByteArray b = std::holds_alternative<QByteArray>(v.storage()) ? v.toBytes() : encoded[i];
                const ISC_QUAD id = writeBlob(st, db->attachment, tra, b);
                std::memcpy(data, &id, sizeof id);
                break;
            }
            case SQL_BOOLEAN: {
                const auto* b = std::get_if<bool>(&v.storage());
                const unsigned char x = b ? (*b ? 1 : 0) : (v.toInt() != 0 ? 1 : 0);
                *data = x;
                break;
            }
            default:
                throw plainError(QStringLiteral("Tipo de parâmetro não suportado (%1)").arg(t));
            }
        }
    } catch (...) {
        if (meta != inMeta) meta->release();
        throw;
    }
    return meta == inMeta ? nullptr : meta;
}

std::vector<Value> StatementImpl::readRow(ThrowStatusWrapper& st, ITransaction* tra) {
    std::vector<Value> values;
    const int n = columns->size();
    values.reserve(static_cast<size_t>(n));
    IUtil* util = db->util();
    for (int i = 0; i < n; ++i) {
        const auto ui = static_cast<unsigned>(i);
        const unsigned char* data = outBuffer.data() + outMeta->getOffset(&st, ui);
        short nullFlag;
        std::memcpy(&nullFlag, outBuffer.data() + outMeta->getNullOffset(&st, ui), sizeof nullFlag);
        if (nullFlag) {
            values.emplace_back();
            continue;
        }
        const Column& c = columns->at(i);
        const bool octets = outMeta->getCharSet(&st, ui) == 1;  // CS_BINARY / OCTETS
        switch (c.sqlType) {
        case SQL_TEXT:
            if (octets)
                values.emplace_back(QByteArray(reinterpret_cast<const char*>(data), c.length));
            else
                values.emplace_back(db->codec.decode(reinterpret_cast<const char*>(data), c.length));
            break;
        case SQL_VARYING: {
            unsigned short len;
            std::memcpy(&len, data, 2);
            if (octets)
                values.emplace_back(QByteArray(reinterpret_cast<const char*>(data + 2), len));
            else
                values.emplace_back(db->codec.decode(reinterpret_cast<const char*>(data + 2), len));
            break;
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            qint64 x = 0;
            if (c.sqlType == SQL_SHORT) {
                short s;
                std::memcpy(&s, data, sizeof s);
                x = s;
            } else if (c.sqlType == SQL_LONG) {
                ISC_LONG l;
                std::memcpy(&l, data, sizeof l);
                x = l;
            } else {
                std::memcpy(&x, data, sizeof x);
            }
            if (c.scale < 0)
                values.emplace_back(Decimal(x, -c.scale));
            else if (c.scale > 0)
                values.emplace_back(static_cast<qint64>(x * pow10i(c.scale)));
            else
                values.emplace_back(static_cast<qint64>(x));
            break;
        }
        case SQL_FLOAT: {
            float f;
            std::memcpy(&f, data, sizeof f);
            values.emplace_back(static_cast<double>(f));
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double d;
            std::memcpy(&d, data, sizeof d);
            values.emplace_back(d);
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE x;
            std::memcpy(&x, data, sizeof x);
            unsigned y, m, d;
            util->decodeDate(x, &y, &m, &d);
            values.emplace_back(QDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)));
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME x;
            std::memcpy(&x, data, sizeof x);
            unsigned h, mi, s, f;
            util->decodeTime(x, &h, &mi, &s, &f);
            values.emplace_back(QTime(static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s),
                                      static_cast<int>(f / 10)));
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP x;
            std::memcpy(&x, data, sizeof x);
            unsigned y, m, d, h, mi, s, f;
            util->decodeDate(x.timestamp_date, &y, &m, &d);
            util->decodeTime(x.timestamp_time, &h, &mi, &s, &f);
            values.emplace_back(QDateTime(QDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)),
                                          QTime(static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s),
                                                static_cast<int>(f / 10))));
            break;
        }
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, data, sizeof id);
            const QByteArray bytes = readBlob(st, db->attachment, tra, id);
            if (c.subType == 1)
                values.emplace_back(db->codec.decode(bytes));
            else
                values.emplace_back(bytes);
            break;
        }
        case SQL_BOOLEAN:
            values.emplace_back(*data != 0);
            break;
        case SQL_NULL:
            values.emplace_back();
            break;
        default:
            throw plainError(QStringLiteral("Tipo de coluna não suportado (%1) em %2").arg(c.sqlType).arg(c.name));
        }
    }
    return values;
}

// ---------------------------------------------------------------------------
// Statement

Rows Statement::query(const Params& params) const {
    if (!d) throw plainError(QStringLiteral("Instrução não preparada."));
    StatementImpl& s = *d;
    s.requireValid();
    return guarded(s.db->codec, [&](ThrowStatusWrapper& st) {
        return s.db->withTransaction(st, [&](ITransaction* tra) {
            std::vector<unsigned char> in;
            IMessageMetadata* own = s.bind(st, tra, params, in);
            IMessageMetadata* inMeta = own ? own : s.inMeta;
            std::vector<Row> rows;
            try {
                if (s.type == isc_info_sql_stmt_exec_procedure) {
                    s.statement->execute(&st, tra, inMeta, in.data(), s.outMeta, s.outBuffer.data());
                    if (s.columns->size() > 0) rows.emplace_back(s.columns, s.readRow(st, tra));
                } else {
                    IResultSet* rs = s.statement->openCursor(&st, tra, inMeta, in.data(), s.outMeta, 0);
                    try {
                        while (rs->fetchNext(&st, s.outBuffer.data()) == IStatus::RESULT_OK)
                            rows.emplace_back(s.columns, s.readRow(st, tra));
                        rs->close(&st);
                    } catch (...) {
                        rs->release();
                        throw;
                    }
                }
            } catch (...) {
                if (own) own->release();
                throw;
            }
            if (own) own->release();
            return Rows(s.columns, std::move(rows));
        });
    });
}

qint64 Statement::execute(const Params& params, Row* outputs) const {
    if (!d) throw plainError(QStringLiteral("Instrução não preparada."));
    StatementImpl& s = *d;
    s.requireValid();
    if (s.type == isc_info_sql_stmt_select || s.type == isc_info_sql_stmt_select_for_upd) {
        const Rows rows = query(params);
        if (outputs && !rows.empty()) *outputs = rows.first();
        return rows.size();
    }
    return guarded(s.db->codec, [&](ThrowStatusWrapper& st) {
        return s.db->withTransaction(st, [&](ITransaction* tra) {
            std::vector<unsigned char> in;
            IMessageMetadata* own = s.bind(st, tra, params, in);
            IMessageMetadata* inMeta = own ? own : s.inMeta;
            qint64 affected = 0;
            try {
                const bool hasOut = s.columns->size() > 0;
                s.statement->execute(&st, tra, inMeta, in.data(), hasOut ? s.outMeta : nullptr,
                                     hasOut ? s.outBuffer.data() : nullptr);
                if (hasOut && outputs) *outputs = Row(s.columns, s.readRow(st, tra));
                affected = static_cast<qint64>(s.statement->getAffectedRecords(&st));
            } catch (...) {
                if (own) own->release();
                throw;
            }
            if (own) own->release();
            return affected;
        });
    });
}

const QString& Statement::sql() const {
    static const QString empty;
    return d ? d->sql : empty;
}

int Statement::parameterCount() const {
    if (!d || !d->inMeta) return 0;
    return guarded(d->db->codec, [&](ThrowStatusWrapper& st) { return static_cast<int>(d->inMeta->getCount(&st)); });
}

// ---------------------------------------------------------------------------
// Database

void Database::loadClientLibrary(const QString& library) {
    client(library);
}

QString Database::clientLibraryName(const QString& configured) {
    {
        std::lock_guard lock(g_clientMutex);
        if (g_client.master) return g_client.library;
    }
    return candidateLibraries(configured).first();
}

Database Database::open(const ConnectionSettings& settings) {
    client(settings.clientLibrary);
    auto impl = std::make_shared<DatabaseImpl>(settings);
    impl->attach(false, QString(), 0);
    return Database(impl);
}

Database Database::create(const ConnectionSettings& settings, const QString& defaultCharset, int pageSize) {
    client(settings.clientLibrary);
    auto impl = std::make_shared<DatabaseImpl>(settings);
    impl->attach(true, defaultCharset, pageSize);
    return Database(impl);
}

DatabaseImpl& Database::impl() const {
    if (!d) throw plainError(QStringLiteral("A conexão com a base de dados não está aberta."));
    return *d;
}

bool Database::isOpen() const {
    return d && d->attachment;
}

void Database::close() {
    if (d) d->close();
}

void Database::reconnect() {
    DatabaseImpl& i = impl();
    i.close();
    i.attach(false, QString(), 0);
}

const ConnectionSettings& Database::settings() const {
    return impl().settings;
}

Statement Database::prepare(const QString& sql) {
    DatabaseImpl& i = impl();
    i.requireOpen();
    auto it = i.statements.find(sql);
    if (it != i.statements.end() && it->second->statement) return Statement(it->second);
    auto s = std::make_shared<StatementImpl>();
    s->db = &i;
    s->sql = sql;
    guarded(i.codec, [&](ThrowStatusWrapper& st) {
        i.withTransaction(st, [&](ITransaction* tra) { s->prepare(st, tra); });
    });
    i.statements[sql] = s;
    return Statement(s);
}

void Database::executeImmediate(const QString& sql) {
    DatabaseImpl& i = impl();
    const QByteArray text = i.codec.encode(sql);
    guarded(i.codec, [&](ThrowStatusWrapper& st) {
        i.withTransaction(st, [&](ITransaction* tra) {
            i.attachment->execute(&st, tra, static_cast<unsigned>(text.size()), text.constData(), 3, nullptr,
                                  nullptr, nullptr, nullptr);
        });
    });
}

QStringList Database::splitScript(const QString& script) {
    QStringList out;
    QString term = QStringLiteral(";");
    QString current;
    static const QRegularExpression setTerm(QStringLiteral(R"(^\s*SET\s+TERM\s+(\S+)\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    auto flush = [&](const QString& stmt) {
        const QString s = stmt.trimmed();
        if (s.isEmpty()) return;
        const QRegularExpressionMatch m = setTerm.match(s);
        if (m.hasMatch()) {
            // "SET TERM ^ ;" is ended by the old terminator: the new one is the first word.
            QString t = m.captured(1);
            term = t;
            return;
        }
        out << s;
    };
    // Walk the text, skipping quoted strings and comments when looking for the terminator.
    int i = 0;
    const int n = static_cast<int>(script.size());
    while (i < n) {
        const QChar c = script[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = static_cast<int>(script.indexOf(c, i + 1));
            const int stop = end < 0 ? n : end + 1;
            current += script.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && script[i + 1] == QLatin1Char('-')) {
            const int end = static_cast<int>(script.indexOf(QLatin1Char('\n'), i));
            const int stop = end < 0 ? n : end + 1;
            current += QLatin1Char('\n');
            i = stop;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && script[i + 1] == QLatin1Char('*')) {
            const int end = static_cast<int>(script.indexOf(QStringLiteral("*/"), i + 2));
            const int stop = end < 0 ? n : end + 2;
            current += script.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (script.mid(i, term.size()) == term) {
            // "SET TERM x" statements end with the old terminator.
            flush(current);
            current.clear();
            i += static_cast<int>(term.size());
            continue;
        }
        current += c;
        ++i;
    }
    flush(current);
    return out;
}

void Database::executeScript(const QString& script) {
    for (const QString& stmt : splitScript(script)) {
        if (stmt.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0 ||
            stmt.compare(QLatin1String("COMMIT WORK"), Qt::CaseInsensitive) == 0)
            continue;
        executeImmediate(stmt);
    }
}

void Database::begin() {
    DatabaseImpl& i = impl();
    i.requireOpen();
    if (i.transaction) throw plainError(QStringLiteral("Já existe uma transação ativa."));
    guarded(i.codec, [&](ThrowStatusWrapper& st) { i.transaction = i.startTransaction(st); });
}

void Database::commit() {
    DatabaseImpl& i = impl();
    if (!i.transaction) throw plainError(QStringLiteral("Nenhuma transação ativa."));
    guarded(i.codec, [&](ThrowStatusWrapper& st) { i.transaction->commit(&st); });
    i.transaction = nullptr;
}

void Database::rollback() {
    DatabaseImpl& i = impl();
    if (!i.transaction) return;
    ITransaction* tra = i.transaction;
    i.transaction = nullptr;
    guarded(i.codec, [&](ThrowStatusWrapper& st) {
        try {
            tra->rollback(&st);
        } catch (...) {
            tra->release();
            throw;
        }
    });
}

bool Database::inTransaction() const {
    return d && d->transaction;
}

void Database::transaction(const std::function<void()>& work) {
    if (inTransaction()) {
        work();
        return;
    }
    begin();
    try {
        work();
    } catch (...) {
        try {
            rollback();
        } catch (...) {
        }
        throw;
    }
    commit();
}

QByteArray Database::encode(const QString& text) const {
    return impl().codec.encode(text);
}

QString Database::decode(const QByteArray& bytes) const {
    return impl().codec.decode(bytes);
}

}  // namespace prestador
