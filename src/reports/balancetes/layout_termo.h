#pragma once

#include "common/interaction.h"
#include "reports/report.h"
#include "reports/text_style.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <vector>

namespace prestador::balancetes {

// The layout of the "Termo de Conferência de Caixa": three bands (heading,
// the statement's text, closing and signatures) with their elements, as the
// user may rearrange it in the layout designer and keep in TERMO.LAY.
//
// TERMO.LAY is UTF-8 JSON of our own, with its format name and version:
//   {"formato": "TERMO.LAY", "versao": 1,
//    "faixas": {"cabecalho": 30, "detalhe": 42, "sumario": 96},
//    "elementos": [{"nome": "NOME_ENTIDADE", "faixa": "cabecalho", "tipo": "campo",
//                   "campo": "NOME_ENTIDADE", "x": 0, "y": 0, "largura": 180, "altura": 7,
//                   "fonte": {"familia": "Liberation Sans", "tamanho": 14, "negrito": true,
//                             "italico": false, "sublinhado": false},
//                   "alinhamento": "centro", "visivel": true}, ...]}
// Positions and sizes are millimetres inside the band. A later version of the
// program that changes the format raises "versao"; this one refuses a version
// it does not know instead of misreading it.
class LayoutTermo {
public:
    static constexpr int VersaoFormato = 1;
    static constexpr double Largura = 180;  // A4 portrait between 15 mm margins

    enum class Faixa { Cabecalho, Detalhe, Sumario };
    struct Elemento {
        enum class Tipo {
            Rotulo,  // a fixed text on one line
            Campo,   // a value of the statement's data (NOME_ENTIDADE, EXTENSO, ...)
            Texto,   // a block of text that wraps, with the placeholders <ano>, <mes>, <nome>
            Linha,   // a horizontal line along the top of its rectangle
        };
        QString nome;
        Faixa faixa = Faixa::Cabecalho;
        Tipo tipo = Tipo::Rotulo;
        QRectF ret;     // mm inside the band
        QString texto;  // Rotulo and Texto: the text; Campo: the column
        report::TextStyle estilo;
        bool visivel = true;
    };

    // The built-in layout.
    static LayoutTermo padrao();

    double alturaFaixa(Faixa f) const { return m_alturas[static_cast<int>(f)]; }
    void setAlturaFaixa(Faixa f, double mm);
    const std::vector<Elemento>& elementos() const { return m_elementos; }
    const Elemento& elemento(int i) const { return m_elementos.at(static_cast<size_t>(i)); }
    int indice(const QString& nome) const;  // -1 when absent

    // What the designer changes. Positions and sizes are kept inside the
    // band's width and height; an element is at least 2 mm each way.
    void mover(int i, const QPointF& posicao);
    // Where `mover` would put the element.
    QPointF posicaoValida(int i, const QPointF& posicao) const;
    void redimensionar(int i, const QSizeF& tamanho);
    void setTexto(int i, const QString& texto);  // not for Campo and Linha
    void setEstilo(int i, const report::TextStyle& estilo);
    void setVisivel(int i, bool visivel);

    // The file.
    enum class Leitura { Ok, Danificado, VersaoNova };
    QByteArray gravar() const;
    static Leitura ler(const QByteArray& conteudo, LayoutTermo* destino);
    // Writes the file (through a temporary file, so a failed write never
    // leaves half a layout); false with the reason in `erro`.
    bool salvar(const QString& arquivo, QString* erro = nullptr) const;
    // The layout in `arquivo`; the built-in one when the file does not exist,
    // or, after telling the user, when it cannot be read or comes from a newer
    // version of the program.
    static LayoutTermo carregar(const QString& arquivo, Interaction& ui);

    // The placeholders of the text blocks: text outside angle brackets is
    // copied, "<ano>" becomes the year, "<mes>" the month's name, "<nome>" the
    // account's name (the hidden label CONTA); any other bracketed word is
    // dropped with its brackets.
    static QString substituirMarcadores(const QString& texto, const QString& ano, const QString& mes,
                                        const QString& nome);

    // The report over the statement's single row of data. Text blocks that
    // wrap onto more lines than their height pushes down what lies below them.
    report::Report montarRelatorio(report::ReportTable dados, const QString& ano, const QString& mes) const;

    static QString nomeFaixa(Faixa f);

private:
    double m_alturas[3] = {30, 42, 96};
    std::vector<Elemento> m_elementos;
};

}  // namespace prestador::balancetes
