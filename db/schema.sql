-- Accounting database of one exercise (Firebird 3, SQL dialect 3, WIN1252).
--
-- The tables, views and procedures that the TCE/MS accountability module
-- reads and writes: the client and its entities, the budget structure, the
-- multi-year plan, expenditure (fichas, empenhos, liquidations, payments),
-- revenue, treasury and ledger, contracts, public works, agreements,
-- biddings, assets, and the tables the module keeps itself (court codes,
-- responsible persons, hand-entered annexes, the record of each generation).
--
-- Conventions:
--   * money NUMERIC(14,2); the amounts typed into the annexes NUMERIC(15,2);
--   * classification codes are text (leading zeros matter);
--   * primary keys PK_<table>, foreign keys FK_<table>_<n>;
--   * this file is UTF-8: run it on a connection that transliterates
--     (WIN1252 or UTF8), e.g. isql-fb -ch UTF8.

-- ===================================================================
-- Exceptions
-- ===================================================================

-- A change that would leave a commitment or a liquidation below what has
-- already been annulled from it.
CREATE EXCEPTION VALOR_MENOR_ANULADO
  'Valor menor que o total já anulado: o saldo ficaria negativo.';

-- Writes refused while the database is locked for maintenance
-- (CADCLI.BLOQBANCO = 'S').
CREATE EXCEPTION BANCO_BLOQUEADO
  'Operação não permitida, banco de dados bloqueado!';

-- ===================================================================
-- Functions
-- ===================================================================

-- SUBSTR(text, first, last): the characters from position first to position
-- last, both included (the form of the old external-function library that
-- many queries use; SUBSTR(date, 3, 4) gives the two last digits of the year).
SET TERM ^ ;
CREATE FUNCTION SUBSTR (S VARCHAR(8191), INICIO INTEGER, FIM INTEGER)
RETURNS VARCHAR(8191)
AS
BEGIN
  IF (S IS NULL OR INICIO IS NULL OR FIM IS NULL) THEN
    RETURN NULL;
  IF (INICIO < 1) THEN
    INICIO = 1;
  IF (FIM < INICIO) THEN
    RETURN '';
  RETURN SUBSTRING(S FROM INICIO FOR FIM - INICIO + 1);
END^
SET TERM ; ^

-- ===================================================================
-- Client (municipality) and entities
-- ===================================================================

-- The single client record: the municipality, the exercise year of the
-- database (MEXER), the municipality's court code, the municipality's
-- signatories (mayor PRE*, accountant CON*, treasurer TES*, finance director
-- DFI*) and the maintenance lock.
CREATE TABLE CADCLI (
    CLNT1                    VARCHAR(60),
    CGC                      VARCHAR(18),
    ENDERE                   VARCHAR(60),
    CID                      VARCHAR(40),
    MEXER                    CHAR(4),
    EMPRESA                  INTEGER,
    COD_MUNIC                INTEGER,
    PREN                     VARCHAR(60),
    PRE                      VARCHAR(50),
    CPFPRE                   VARCHAR(14),
    CONN                     VARCHAR(60),
    CON                      VARCHAR(50),
    CPFCON                   VARCHAR(14),
    TESN                     VARCHAR(60),
    TES                      VARCHAR(50),
    DFIN                     VARCHAR(60),
    DFI                      VARCHAR(50),
    BLOQBANCO                CHAR(1),
    BLOQNOME                 VARCHAR(60),
    BLOQMSG                  VARCHAR(255)
);

-- Accounting entities of the municipality (prefeitura, câmara, funds,
-- autarquias). CODAUDESP is the entity's court organ code and TIPO_TCE the
-- court organ type; MNOME = 'T' makes reports carry the entity's own name and
-- CNPJ. Then the signatories: authority (_AUTORID), accountant (_CONT),
-- treasurer (_TESOU), expenditure authoriser (_ORDENA), finance secretary
-- (_FINAN) and manager (_GESTOR); terms of office are kept as text, as typed.
CREATE TABLE TABEMPRESA (
    EMPRESA                  INTEGER NOT NULL,
    NOME                     VARCHAR(60),
    CGC                      VARCHAR(18),
    ENDERECO                 VARCHAR(60),
    BAIRRO                   VARCHAR(30),
    CEP                      VARCHAR(9),
    FONE                     VARCHAR(20),
    FAX                      VARCHAR(20),
    MNOME                    CHAR(1),
    COD_TCE                  VARCHAR(10),
    CODAUDESP                VARCHAR(5),
    TIPO_TCE                 VARCHAR(5),
    COD_UNID                 VARCHAR(2),
    NOME_AUTORID             VARCHAR(60),
    CPF_AUTORID              VARCHAR(14),
    RG_AUTORID               VARCHAR(14),
    RG_EMISSOR_AUTORID       VARCHAR(10),
    END_AUTORID              VARCHAR(50),
    BAIRRO_AUTORID           VARCHAR(30),
    CIDADE_AUTORID           VARCHAR(60),
    UF_AUTORID               VARCHAR(2),
    CEP_AUTORID              VARCHAR(8),
    FONE_AUTORID             VARCHAR(20),
    FILIACAO_AUTORID         VARCHAR(40),
    EMAIL_AUTORID            VARCHAR(50),
    CARGO_AUTORID            VARCHAR(50),
    INIMANDATO_AUTORID       VARCHAR(10),
    FIMMANDATO_AUTORID       VARCHAR(10),
    NOME_CONT                VARCHAR(60),
    CPF_CONT                 VARCHAR(14),
    RG_CONT                  VARCHAR(14),
    RG_EMISSOR_CONT          VARCHAR(10),
    END_CONT                 VARCHAR(50),
    BAIRRO_CONT              VARCHAR(30),
    CIDADE_CONT              VARCHAR(60),
    UF_CONT                  VARCHAR(2),
    CEP_CONT                 VARCHAR(8),
    FONE_CONT                VARCHAR(20),
    FILIACAO_CONT            VARCHAR(40),
    EMAIL_CONT               VARCHAR(50),
    CARGO_CONTADOR           VARCHAR(50),
    CRC_CONT                 VARCHAR(20),
    UF_CRC_CONT              VARCHAR(2),
    INIMANDATO_CONT          VARCHAR(10),
    FIMMANDATO_CONT          VARCHAR(10),
    NOME_TESOU               VARCHAR(60),
    CPF_TESOU                VARCHAR(14),
    RG_TESOU                 VARCHAR(14),
    RG_EMISSOR_TESOU         VARCHAR(10),
    END_TESOU                VARCHAR(50),
    BAIRRO_TESOU             VARCHAR(30),
    CIDADE_TESOU             VARCHAR(60),
    UF_TESOU                 VARCHAR(2),
    CEP_TESOU                VARCHAR(8),
    FONE_TESOU               VARCHAR(20),
    FILIACAO_TESOU           VARCHAR(40),
    EMAIL_TESOU              VARCHAR(50),
    CARGO_TESOU              VARCHAR(50),
    INIMANDATO_TESOU         VARCHAR(10),
    FIMMANDATO_TESOU         VARCHAR(10),
    NOME_ORDENA              VARCHAR(60),
    CPF_ORDENA               VARCHAR(14),
    RG_ORDENA                VARCHAR(14),
    RG_EMISSOR_ORDENA        VARCHAR(10),
    END_ORDENA               VARCHAR(50),
    BAIRRO_ORDENA            VARCHAR(30),
    CIDADE_ORDENA            VARCHAR(60),
    UF_ORDENA                VARCHAR(2),
    CEP_ORDENA               VARCHAR(8),
    FONE_ORDENA              VARCHAR(20),
    FILIACAO_ORDENA          VARCHAR(40),
    EMAIL_ORDENA             VARCHAR(50),
    CARGO_ORDENA             VARCHAR(50),
    MATR_ORDENA              VARCHAR(30),
    INIMANDATO_ORDENA        VARCHAR(10),
    FIMMANDATO_ORDENA        VARCHAR(10),
    NOME_FINAN               VARCHAR(60),
    CPF_FINAN                VARCHAR(14),
    RG_FINAN                 VARCHAR(14),
    RG_EMISSOR_FINAN         VARCHAR(10),
    END_FINAN                VARCHAR(50),
    BAIRRO_FINAN             VARCHAR(30),
    CIDADE_FINAN             VARCHAR(60),
    UF_FINAN                 VARCHAR(2),
    CEP_FINAN                VARCHAR(8),
    FONE_FINAN               VARCHAR(20),
    FILIACAO_FINAN           VARCHAR(40),
    EMAIL_FINAN              VARCHAR(50),
    CARGO_FINAN              VARCHAR(50),
    INIMANDATO_FINAN         VARCHAR(10),
    FIMMANDATO_FINAN         VARCHAR(10),
    NOME_GESTOR              VARCHAR(60),
    CPF_GESTOR               VARCHAR(14),
    RG_GESTOR                VARCHAR(14),
    RG_EMISSOR_GESTOR        VARCHAR(10),
    END_GESTOR               VARCHAR(50),
    BAIRRO_GESTOR            VARCHAR(30),
    CIDADE_GESTOR            VARCHAR(60),
    UF_GESTOR                VARCHAR(2),
    CEP_GESTOR               VARCHAR(8),
    FONE_GESTOR              VARCHAR(20),
    FILIACAO_GESTOR          VARCHAR(40),
    EMAIL_GESTOR             VARCHAR(50),
    CARGO_GESTOR             VARCHAR(50),
    INIMANDATO_AUTORIDADE    VARCHAR(10),
    FIMMANDATO_AUTORIDADE    VARCHAR(10),
    INIMANDATO_CONTADOR      VARCHAR(10),
    FIMMANDATO_CONTADOR      VARCHAR(10),
    INIMANDATO_TESOUREIRO    VARCHAR(10),
    FIMMANDATO_TESOUREIRO    VARCHAR(10),
    INIMANDATO_ORDENADOR     VARCHAR(10),
    FIMMANDATO_ORDENADOR     VARCHAR(10),
    INIMANDATO_FINANCAS      VARCHAR(10),
    FIMMANDATO_FINANCAS      VARCHAR(10),
    INIMANDATO_GESTOR        VARCHAR(10),
    FIMMANDATO_GESTOR        VARCHAR(10),
    CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

-- Groups of entities (for grouped reports).
CREATE TABLE TABEMPGRUPO (
    GRUPO                    INTEGER NOT NULL,
    DESCRICAO                VARCHAR(60),
    CONSTRAINT PK_TABEMPGRUPO PRIMARY KEY (GRUPO)
);

-- Member entities of each group.
CREATE TABLE TABEMPREL (
    GRUPO                    INTEGER NOT NULL,
    EMPRESA                  INTEGER NOT NULL,
    CONSTRAINT PK_TABEMPREL PRIMARY KEY (GRUPO, EMPRESA)
);

-- The municipality's coat of arms for report headers.
CREATE TABLE LOGO (
    LOGO                     BLOB SUB_TYPE BINARY
);

-- Version of the database structure.
CREATE TABLE VERSAO (
    VERSAO                   VARCHAR(20)
);

-- ===================================================================
-- Budget structure and classifications
-- ===================================================================

-- Powers (legislative, executive).
CREATE TABLE TABPODER (
    PODER                    VARCHAR(2) NOT NULL,
    NOME                     VARCHAR(60),
    CONSTRAINT PK_TABPODER PRIMARY KEY (PODER)
);

-- Budget units (power + organ); CODAUDESP is the unit's court code.
CREATE TABLE TABORGAO (
    PODER                    VARCHAR(2) NOT NULL,
    ORGAO                    VARCHAR(2) NOT NULL,
    NOME                     VARCHAR(60),
    CODAUDESP                INTEGER,
    CONSTRAINT PK_TABORGAO PRIMARY KEY (PODER, ORGAO)
);

-- Executing units (power + organ + unit); CODLO is the full local code without
-- points.
CREATE TABLE TABUNIDADE (
    PODER                    VARCHAR(2) NOT NULL,
    ORGAO                    VARCHAR(2) NOT NULL,
    UNIDADE                  VARCHAR(3) NOT NULL,
    CODLO                    VARCHAR(7),
    NOME                     VARCHAR(60),
    CONSTRAINT PK_TABUNIDADE PRIMARY KEY (PODER, ORGAO, UNIDADE)
);

-- Government functions.
CREATE TABLE TABFUNCAO (
    FUNCAO                   VARCHAR(2) NOT NULL,
    NOME                     VARCHAR(60),
    CONSTRAINT PK_TABFUNCAO PRIMARY KEY (FUNCAO)
);

-- Government sub-functions.
CREATE TABLE TABSUBFUNCAO (
    SUBFUNCAO                VARCHAR(3) NOT NULL,
    NOME                     VARCHAR(60),
    CONSTRAINT PK_TABSUBFUNCAO PRIMARY KEY (SUBFUNCAO)
);

-- Government programmes.
CREATE TABLE TABPROGRAMA (
    PROGRAMA                 VARCHAR(4) NOT NULL,
    NOME                     VARCHAR(100),
    OBJETIVO                 VARCHAR(500),
    CONSTRAINT PK_TABPROGRAMA PRIMARY KEY (PROGRAMA)
);

-- Projects and activities: the first digit is the nature of the action, the
-- others its number; UNIDADE is the unit of measure (CADUNIMEDIDA.SIGLA) of
-- the goal.
CREATE TABLE TABPROJATIV (
    PROJATIV                 VARCHAR(4) NOT NULL,
    NOME                     VARCHAR(250),
    INDICADOR                VARCHAR(100),
    UNIDADE                  VARCHAR(10),
    CONSTRAINT PK_TABPROJATIV PRIMARY KEY (PROJATIV)
);

-- Actions of each project/activity.
CREATE TABLE TABACAO (
    PROJATIV                 VARCHAR(4) NOT NULL,
    ACAO                     VARCHAR(4) NOT NULL,
    NOME                     VARCHAR(100),
    CONSTRAINT PK_TABACAO PRIMARY KEY (PROJATIV, ACAO)
);

-- Units of measure of the goals.
CREATE TABLE CADUNIMEDIDA (
    SIGLA                    VARCHAR(10) NOT NULL,
    DESCRICAO                VARCHAR(50),
    CONSTRAINT PK_CADUNIMEDIDA PRIMARY KEY (SIGLA)
);

-- Full economic classification of expenditure (CATEC written 3.3.90.39.00)
-- with the court's code.
CREATE TABLE TABCATEC (
    CATEC                    VARCHAR(12) NOT NULL,
    CATEGORIA                VARCHAR(1),
    GRUPO                    VARCHAR(1),
    MODALIDADE               VARCHAR(2),
    ELEMENTO                 VARCHAR(2),
    DESDOBRO                 VARCHAR(2),
    NOME                     VARCHAR(100),
    COD_TCE                  VARCHAR(20),
    CONSTRAINT PK_TABCATEC PRIMARY KEY (CATEC)
);

-- Economic categories (first level).
CREATE TABLE TABCATEGORIA (
    CATEGORIA                VARCHAR(1) NOT NULL,
    NOME                     VARCHAR(100),
    CONSTRAINT PK_TABCATEGORIA PRIMARY KEY (CATEGORIA)
);

-- Expenditure groups.
CREATE TABLE TABGRUPO (
    GRUPO                    VARCHAR(1) NOT NULL,
    NOME                     VARCHAR(100),
    CONSTRAINT PK_TABGRUPO PRIMARY KEY (GRUPO)
);

-- Application modalities.
CREATE TABLE TABMODALIDADE (
    MODALIDADE               VARCHAR(2) NOT NULL,
    NOME                     VARCHAR(100),
    CONSTRAINT PK_TABMODALIDADE PRIMARY KEY (MODALIDADE)
);

-- Expenditure elements.
CREATE TABLE TABELEMENTO (
    ELEMENTO                 VARCHAR(2) NOT NULL,
    NOME                     VARCHAR(100),
    CONSTRAINT PK_TABELEMENTO PRIMARY KEY (ELEMENTO)
);

-- Resource-link groups (earmarking of resources).
CREATE TABLE VINGRUPO (
    VINGRUPO                 VARCHAR(3) NOT NULL,
    VINGRUPONOME             VARCHAR(60),
    CONSTRAINT PK_VINGRUPO PRIMARY KEY (VINGRUPO)
);

-- Resource-link codes within each group, with the entity they belong to.
CREATE TABLE VINCODIGO (
    VINGRUPO                 VARCHAR(3) NOT NULL,
    VINCODIGO                VARCHAR(3) NOT NULL,
    VINCODIGONOME            VARCHAR(60),
    EMPRESA                  INTEGER,
    CONSTRAINT PK_VINCODIGO PRIMARY KEY (VINGRUPO, VINCODIGO)
);

-- Budget parameters of the exercise (single row): budget law (LOA), its dates,
-- the authorised supplementation percentage and the length of the organ code.
CREATE TABLE PARAMORC (
    LEI                      VARCHAR(10),
    DTLEI                    DATE,
    DTPUBLICACAO             DATE,
    PERCE                    NUMERIC(5,2),
    TAMORGAO                 INTEGER
);

-- Expenditure budget as enacted, by entity, functional-programme
-- classification, economic nature and source of funds.
CREATE TABLE DESORC (
    EMPRESA                  INTEGER,
    PROGRAMA                 VARCHAR(4),
    PODER                    VARCHAR(2),
    ORGAO                    VARCHAR(2),
    FUNCAO                   VARCHAR(2),
    SUBFUNCAO                VARCHAR(3),
    PROJATIV                 VARCHAR(4),
    CATEGORIA                VARCHAR(1),
    GRUPO                    VARCHAR(1),
    MODALIDADE               VARCHAR(2),
    ELEMENTO                 VARCHAR(2),
    FONGRUPO                 INTEGER,
    DOTAC                    NUMERIC(14,2)
);

-- Revenue budget as enacted, by entity and ficha.
CREATE TABLE RECORC (
    EMPRESA                  INTEGER,
    FICHA                    INTEGER,
    CODRE                    VARCHAR(13),
    TOTOR                    NUMERIC(14,2)
);

-- Decrees opening additional credits and the law that authorises each.
CREATE TABLE CADDECRETO (
    DECRETO                  VARCHAR(15) NOT NULL,
    DTLAN                    DATE,
    LEI                      VARCHAR(10),
    DTLEI                    DATE,
    CONSTRAINT PK_CADDECRETO PRIMARY KEY (DECRETO)
);

-- ===================================================================
-- Multi-year plan (PPA)
-- ===================================================================

-- Laws of the PPA, of the LDO and of PPA amendments. MODULO 'PPA', 'LDO' or
-- 'ALT'; TIPO_LANC 'NV' (law as enacted) or 'AL' (amendment); DTINIALT: start
-- of the amendment's validity.
CREATE TABLE PPA_CADASTRO (
    CODLEI                   INTEGER NOT NULL,
    MODULO                   VARCHAR(3),
    TIPO_LANC                VARCHAR(2),
    LEI                      VARCHAR(10),
    DTLEI                    DATE,
    DTPUBL                   DATE,
    ANOINI                   INTEGER,
    ANOFIM                   INTEGER,
    DTINIALT                 DATE,
    CONSTRAINT PK_PPA_CADASTRO PRIMARY KEY (CODLEI)
);

-- Programmes of the PPA.
CREATE TABLE PPA_PROGRAMA (
    CODPROG                  INTEGER NOT NULL,
    PROGRAMA                 VARCHAR(4),
    CONSTRAINT PK_PPA_PROGRAMA PRIMARY KEY (CODPROG)
);

-- Actions of the PPA with goals (META1..4) and resources (ANO1..4) for the
-- plan's four years. TIPO_LANC 'NV': action of the plan as enacted; 'IN':
-- action included by the law CODLEI.
CREATE TABLE PPA_ACOES (
    CODACAO                  INTEGER NOT NULL,
    CODPROG                  INTEGER,
    EMPRESA                  INTEGER,
    PODER                    VARCHAR(2),
    ORGAO                    VARCHAR(2),
    FUNCAO                   VARCHAR(2),
    SUBFUNCAO                VARCHAR(3),
    PROJATIV                 VARCHAR(4),
    META1                    INTEGER,
    META2                    INTEGER,
    META3                    INTEGER,
    META4                    INTEGER,
    ANO1                     NUMERIC(14,2),
    ANO2                     NUMERIC(14,2),
    ANO3                     NUMERIC(14,2),
    ANO4                     NUMERIC(14,2),
    TIPO_LANC                VARCHAR(2),
    CODLEI                   INTEGER,
    CONSTRAINT PK_PPA_ACOES PRIMARY KEY (CODACAO)
);

-- Amendments of goals and resources of PPA actions (SITUACAO = 'AL'), by
-- amending law.
CREATE TABLE PPA_ACAOALT (
    CODPROG                  INTEGER,
    CODACAO                  INTEGER,
    META1                    INTEGER,
    META2                    INTEGER,
    META3                    INTEGER,
    META4                    INTEGER,
    ANO1                     NUMERIC(14,2),
    ANO2                     NUMERIC(14,2),
    ANO3                     NUMERIC(14,2),
    ANO4                     NUMERIC(14,2),
    SITUACAO                 VARCHAR(2),
    CODLEI                   INTEGER
);

-- ===================================================================
-- Expenditure
-- ===================================================================

-- Expenditure fichas: a budget line (EXTRA = 'N') or an extra-budgetary
-- account (EXTRA = 'S', linked to EXTRA through FICHA_EXTRA). CFPRO is the
-- functional-programme code written 04.122.0001.2001.0001 (function, sub-
-- function, programme, project/activity, action); CATEC the economic
-- classification; CODLO the executing unit (power, organ, unit); FONGRUPO the
-- source of funds; DOTAC the initial allocation; CREDITO 'ES' special credit,
-- 'EX' extraordinary credit; BALCO the chart account (3211...: restos a
-- pagar); TIPO the application marks (EI, EF, FM, SD...); TIPOORC the budget
-- type.
CREATE TABLE DESDIS (
    FICHA                    INTEGER NOT NULL,
    EMPRESA                  INTEGER,
    PODER                    VARCHAR(2),
    ORGAO                    VARCHAR(2),
    CODLO                    VARCHAR(7),
    PROGRAMA                 VARCHAR(4),
    FUNCAO                   VARCHAR(2),
    SUBFUNCAO                VARCHAR(3),
    PROJATIV                 VARCHAR(4),
    CFPRO                    VARCHAR(21),
    CATEGORIA                VARCHAR(1),
    GRUPO                    VARCHAR(1),
    MODALIDADE               VARCHAR(2),
    ELEMENTO                 VARCHAR(2),
    DESDOBRO                 VARCHAR(2),
    CATEC                    VARCHAR(12),
    FONGRUPO                 INTEGER,
    DOTAC                    NUMERIC(14,2),
    EXTRA                    CHAR(1),
    CREDITO                  VARCHAR(2),
    BALCO                    VARCHAR(6),
    FICHA_EXTRA              INTEGER,
    TIPO                     VARCHAR(10),
    TIPOORC                  VARCHAR(10),
    VINGRUPO                 VARCHAR(3),
    VINCODIGO                VARCHAR(3),
    CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);

-- Budget amendments (additional credits and reductions): a positive VALOR adds
-- to the allocation, a negative one reduces it; NLANC is the entry number; IE
-- the resource (1 reduction, 2 revenue excess, 3 financial surplus, 4 credit
-- operation...).
CREATE TABLE DESALD (
    NLANC                    INTEGER NOT NULL,
    FICHA                    INTEGER,
    DTLAN                    DATE,
    VALOR                    NUMERIC(14,2),
    DECRETO                  VARCHAR(15),
    IE                       INTEGER,
    CONSTRAINT PK_DESALD PRIMARY KEY (NLANC)
);

-- Reservations of allocation.
CREATE TABLE RESERVA (
    FICHA                    INTEGER,
    DATA                     DATE,
    VALOR                    NUMERIC(14,2)
);

-- Creditors/suppliers. CODTIP '01' company (INSMF = CNPJ), '02' person (INSMF
-- = CPF).
CREATE TABLE DESFOR (
    CODIF                    INTEGER NOT NULL,
    NOME                     VARCHAR(50),
    NOM_FANT                 VARCHAR(60),
    CODTIP                   VARCHAR(2),
    INSMF                    VARCHAR(18),
    INEST                    VARCHAR(20),
    CEP                      VARCHAR(9),
    UF                       VARCHAR(2),
    CONTATO                  VARCHAR(60),
    SITE                     VARCHAR(100),
    CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

-- Commitments (empenhos) and their entries. VADEM > 0 with REFORCO 'N' or
-- empty: a commitment (PKEMPA = its own PKEMP); REFORCO = 'S': reinforcement
-- of commitment PKEMPA; VADEM < 0: annulment of commitment PKEMPA;
-- VAPAG/DTPAG: a payment booked on the commitment itself (commitments without
-- instalments, SUBEM = 0). TPEM: type ('OR' ordinary, 'GL' global, 'ES'
-- estimate, 'AD' advance, 'RD' reserve, 'DA'...). Restos a pagar keep the
-- classification of their original exercise in CFPRO_ANT, CODLO_ANT and
-- CATEC_ANT.
CREATE TABLE DESPES (
    PKEMP                    INTEGER NOT NULL,
    PKEMPA                   INTEGER,
    FICHA                    INTEGER,
    NEMPG                    INTEGER,
    TPEM                     VARCHAR(2),
    DATAE                    DATE,
    VADEM                    NUMERIC(14,2),
    VAPAG                    NUMERIC(14,2),
    DTPAG                    DATE,
    SUBEM                    INTEGER,
    REFORCO                  CHAR(1),
    ANULA                    NUMERIC(14,2),
    PRODU                    VARCHAR(500),
    CODIF                    INTEGER,
    CODOBRA                  INTEGER,
    CATEGORIA                VARCHAR(1),
    GRUPO                    VARCHAR(1),
    ELEMENTO                 VARCHAR(2),
    CATEC                    VARCHAR(12),
    CONTRATO                 VARCHAR(7),
    CONVENIO                 INTEGER,
    RESERVA                  INTEGER,
    PROC                     VARCHAR(20),
    ANO_RESTO                INTEGER,
    CFPRO_ANT                VARCHAR(30),
    CODLO_ANT                VARCHAR(10),
    CATEC_ANT                VARCHAR(20),
    DT_INSERIR               DATE,
    VINGRUPO                 VARCHAR(3),
    VINCODIGO                VARCHAR(3),
    CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);

-- Extra data of advance commitments (TIPO 'M': petty-cash advance).
CREATE TABLE DESPESAD (
    PKEMP                    INTEGER NOT NULL,
    TIPO                     CHAR(1),
    CONSTRAINT PK_DESPESAD PRIMARY KEY (PKEMP)
);

-- Liquidations (instalments) of each commitment: VADEM is the amount
-- liquidated (negative when annulling liquidation NUMSUBA), DTLIQ the
-- liquidation date, VAPAG and DTPAG the payment of the instalment.
CREATE TABLE DESSUB (
    PKEMP                    INTEGER NOT NULL,
    NUMSUB                   INTEGER NOT NULL,
    NUMSUBA                  INTEGER,
    DTLIQ                    DATE,
    VADEM                    NUMERIC(14,2),
    VAPAG                    NUMERIC(14,2),
    DTPAG                    DATE,
    CONSTRAINT PK_DESSUB PRIMARY KEY (PKEMP, NUMSUB)
);

-- Payment orders. COMP = 'S' once paid; DESCO the amount withheld; ORDPGSEQ
-- the order's sequence number in its entity.
CREATE TABLE ORDPAG (
    ORDPG                    INTEGER NOT NULL,
    ORDPGSEQ                 INTEGER,
    EMPRESA                  INTEGER,
    DATAE                    DATE,
    DTPAG                    DATE,
    COMP                     CHAR(1),
    VALOR                    NUMERIC(14,2),
    DESCO                    NUMERIC(14,2),
    PRODU                    VARCHAR(500),
    CONSTRAINT PK_ORDPAG PRIMARY KEY (ORDPG)
);

-- Liquidated instalments paid by each payment order.
CREATE TABLE SUBORD (
    PKEMP                    INTEGER NOT NULL,
    NUMSUB                   INTEGER NOT NULL,
    ORDPG                    INTEGER NOT NULL,
    CONSTRAINT PK_SUBORD PRIMARY KEY (PKEMP, NUMSUB, ORDPG)
);

-- Retentions withheld from instalments, with the revenue ficha that receives
-- them; COMP = 'S' once effective.
CREATE TABLE DESCSUB (
    PKEMP                    INTEGER,
    NUMSUB                   INTEGER,
    FICHA                    INTEGER,
    VALOR                    NUMERIC(14,2),
    COMP                     CHAR(1)
);

-- Apportioned payments: each share of a payment order on one commitment
-- instalment, paid from one account (CONTA) on a date; VALOR negative for an
-- annulment. CHEQN = 'DESCONTO' marks the withheld share; ITEM '99999' the
-- shares left out of the apportionment check.
CREATE TABLE RATEIO_PAGAMENTO (
    ID                       INTEGER NOT NULL,
    ORDPG                    INTEGER,
    ORDPGSEQ                 INTEGER,
    EMPRESA                  INTEGER,
    PKEMP                    INTEGER,
    NEMPG                    INTEGER,
    NUMSUB                   INTEGER,
    CONTA                    VARCHAR(12),
    DTLAN                    DATE,
    VALOR                    NUMERIC(14,2),
    CHEQN                    VARCHAR(20),
    ITEM                     VARCHAR(5),
    CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);

-- Travel allowances granted, linked to their commitment.
CREATE TABLE TCMCE_DIARIA (
    CODIGO                   INTEGER NOT NULL,
    PKEMP                    INTEGER,
    NOME                     VARCHAR(60),
    CIDADE                   VARCHAR(60),
    UF                       VARCHAR(2),
    MOTIVO                   VARCHAR(500),
    QTD                      NUMERIC(9,1),
    VLR_TOTAL                NUMERIC(14,2),
    DT_SAIDA                 DATE,
    DT_CHEGADA               DATE,
    CONSTRAINT PK_TCMCE_DIARIA PRIMARY KEY (CODIGO)
);

-- ===================================================================
-- Revenue
-- ===================================================================

-- Revenue codes (written 1112.04.00.00) and their titles.
CREATE TABLE RECTAB (
    CODRE                    VARCHAR(13) NOT NULL,
    NOMRE                    VARCHAR(60),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);

-- Revenue fichas: budget (EXTRA = 'N') or extra-budgetary (EXTRA = 'S', linked
-- to EXTRA through FICHA_EXTRA). COD_MS is the court's revenue rubric without
-- points; TOTOR the initial forecast.
CREATE TABLE RECDIS (
    FICHA                    INTEGER NOT NULL,
    EMPRESA                  INTEGER,
    CODRE                    VARCHAR(13),
    COD_MS                   VARCHAR(10),
    TOTOR                    NUMERIC(14,2),
    EXTRA                    CHAR(1),
    FICHA_EXTRA              INTEGER,
    BALCO                    VARCHAR(6),
    VINGRUPO                 VARCHAR(3),
    VINCODIGO                VARCHAR(3),
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);

-- Revenue collection entries (a negative VAREC is a deduction, reversal or
-- annulment). TRANSFENTIDADE links a transfer received from another entity;
-- CONVENIO the agreement.
CREATE TABLE RECEIT (
    FICHA                    INTEGER,
    DTLAN                    DATE,
    VAREC                    NUMERIC(14,2),
    HISTO                    VARCHAR(255),
    TRANSFENTIDADE           INTEGER,
    CONVENIO                 INTEGER
);

-- Amendments of the revenue forecast.
CREATE TABLE RECALP (
    FICHA                    INTEGER,
    DTLAN                    DATE,
    VALOR                    NUMERIC(14,2)
);

-- Financial transfers between the municipality's entities: the originating
-- entity.
CREATE TABLE TRANSFENTIDADE (
    CODIGO                   INTEGER NOT NULL,
    ENTIDADEORIGEM           INTEGER,
    CONSTRAINT PK_TRANSFENTIDADE PRIMARY KEY (CODIGO)
);

-- ===================================================================
-- Treasury and ledger
-- ===================================================================

-- Banks.
CREATE TABLE BANCOS (
    BANCO                    INTEGER NOT NULL,
    NOME                     VARCHAR(60),
    CONSTRAINT PK_BANCOS PRIMARY KEY (BANCO)
);

-- Cash and bank accounts (CONTA is the account number as registered). BALCO:
-- 3111 cash, 3112 to 3115 banks (3114 investments), 312 linked accounts; RECUR
-- the name of the resource; SALDOINICIAL the opening balance of the exercise.
CREATE TABLE DESCON (
    CONTA                    VARCHAR(12) NOT NULL,
    EMPRESA                  INTEGER,
    BALCO                    VARCHAR(6),
    BANCO                    INTEGER,
    AGENCIA                  VARCHAR(6),
    CONTAC                   VARCHAR(20),
    RECUR                    VARCHAR(30),
    SALDOINICIAL             NUMERIC(14,2),
    VINGRUPO                 VARCHAR(3),
    VINCODIGO                VARCHAR(3),
    CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);

-- Treasury movements per account: CREDI inflows, DEBIT outflows (balance =
-- CREDI - DEBIT). Opening balances are entered on 1 January.
CREATE TABLE ORDCAI (
    CONTA                    VARCHAR(12),
    DTLAN                    DATE,
    CREDI                    NUMERIC(14,2),
    DEBIT                    NUMERIC(14,2)
);

-- Extra-budgetary accounts (withholdings, deposits, restos a pagar, transfers)
-- with the court's type and sub-type.
CREATE TABLE EXTRA (
    EXTRA                    INTEGER NOT NULL,
    EMPRESA                  INTEGER,
    BALCO                    VARCHAR(6),
    DESCRICAO                VARCHAR(100),
    VINGRUPO                 VARCHAR(3),
    VINCODIGO                VARCHAR(3),
    TIPO_TCE                 INTEGER,
    SUBTIPO_TCE              INTEGER,
    CONSTRAINT PK_EXTRA PRIMARY KEY (EXTRA)
);

-- Chart of accounts (six-digit accounts; 1 budget, 2 financial, 3 patrimonial,
-- 4 result system). D_C: nature ('D' debit).
CREATE TABLE CONPLA (
    BALCO                    VARCHAR(6) NOT NULL,
    TITCO                    VARCHAR(50),
    D_C                      CHAR(1),
    CONSTRAINT PK_CONPLA PRIMARY KEY (BALCO)
);

-- Chart of accounts of each entity; TIP is the account's accounting system.
CREATE TABLE CONPLA_ZUNA (
    BALCO                    VARCHAR(6) NOT NULL,
    EMPRESA                  INTEGER NOT NULL,
    TITCO                    VARCHAR(50),
    D_C                      CHAR(1),
    TIP                      CHAR(1),
    CONSTRAINT PK_CONPLA_ZUNA PRIMARY KEY (BALCO, EMPRESA)
);

-- Journal: one entry per row, a debit (DEBIT) or credit (CREDI) of account
-- BALCO. IE is the entry kind (0 to 3 opening; 34, 35 and 36 closing); HISTO
-- the standard history code.
CREATE TABLE CONDIA (
    SEQUENCIA                INTEGER,
    BALCO                    VARCHAR(6),
    TITCO                    VARCHAR(50),
    DATAE                    DATE,
    HISTO                    INTEGER,
    DEBIT                    NUMERIC(14,2),
    CREDI                    NUMERIC(14,2),
    SALDO                    NUMERIC(14,2),
    IE                       INTEGER,
    DISCRI                   VARCHAR(255),
    IMP                      INTEGER,
    SEQ                      INTEGER,
    TIPO                     VARCHAR(10),
    VINGRUPO                 VARCHAR(3),
    VINCODIGO                VARCHAR(3),
    AUTOMA                   CHAR(1),
    EMPRESA                  INTEGER,
    TIPO_FINAL               VARCHAR(10)
);

-- ===================================================================
-- Contracts, public works, invoices, agreements and biddings
-- ===================================================================

-- Contracts (CODIGO: four-digit number, '/', two-digit year). TIPO_CONTRATO
-- 'P' expenditure, 'R' revenue; FLEGAL the legal basis; MODALI the bidding
-- modality; NUMOBRA the public work; DTANULA the rescission; the running
-- figures are kept by the accounts module.
CREATE TABLE CONTRATOS (
    CODIGO                   VARCHAR(7) NOT NULL,
    EMPRESA                  INTEGER,
    CODIF                    INTEGER,
    CONTRATONUM              VARCHAR(30),
    ANO                      INTEGER,
    DTASSI                   DATE,
    VIGENI                   DATE,
    VIGENF                   DATE,
    DTPUBL                   DATE,
    VEICPUB                  VARCHAR(60),
    DTANULA                  DATE,
    OBJETO                   VARCHAR(60),
    OBJETO_COMPLETO          BLOB SUB_TYPE TEXT,
    VALCON                   DOUBLE PRECISION,
    ADITADO                  NUMERIC(15,2),
    FLEGAL                   VARCHAR(30),
    MODALI                   VARCHAR(20),
    NUMLIC                   INTEGER,
    PROCLIC                  VARCHAR(9),
    NUMLICMOD                VARCHAR(7),
    NPROLI                   VARCHAR(20),
    TIPOCO                   VARCHAR(2),
    TIPOCOOBRA               VARCHAR(2),
    NUMOBRA                  INTEGER,
    TIPO_CONTRATO            CHAR(1),
    RESPON                   VARCHAR(60),
    RESPON_DOC               VARCHAR(20),
    EMPENHADOANT             NUMERIC(15,2),
    EMPENHADO                NUMERIC(15,2),
    LIQUIDADOANT             NUMERIC(15,2),
    LIQUIDADO                NUMERIC(15,2),
    SALDOEMPENHAR            NUMERIC(15,2),
    SALDOLIQUIDAR            NUMERIC(15,2),
    SALDOARRECADADOANT       NUMERIC(15,2),
    SALDOARRECADADO          NUMERIC(15,2),
    SALDOARRECADAR           NUMERIC(15,2),
    CONSTRAINT PK_CONTRATOS PRIMARY KEY (CODIGO)
);

-- Contract amendments (TERMO: five digits, '/', year).
CREATE TABLE CONTRATOSADITAMENTO (
    CONTRATO                 VARCHAR(7) NOT NULL,
    TERMO                    VARCHAR(8),
    DTLAN                    DATE,
    VALOR                    NUMERIC(14,2),
    DATAENCERRAMENTO         DATE,
    DESCRICAO                VARCHAR(500),
    VEIC_PUBLICACAO          VARCHAR(60),
    DTPUBLICACAO             DATE
);

-- Public works: number and year, executing unit (CODLO: power in its first two
-- characters, organ in the next two), description, location and starting
-- coordinates (GGMMSSSS).
CREATE TABLE CADOBRA (
    NUMERO                   INTEGER NOT NULL,
    SEQUENCIAL               INTEGER,
    ANO                      INTEGER,
    EMPRESA                  INTEGER,
    CODLO                    VARCHAR(7),
    SITUACAO                 VARCHAR(20),
    DESCRICAO                VARCHAR(255),
    UNIDADE                  VARCHAR(10),
    QUANT                    NUMERIC(14,2),
    LAT_INICIAL              VARCHAR(12),
    LONG_INICIAL             VARCHAR(12),
    LOCALIZACAO              VARCHAR(255),
    BAIRRO                   VARCHAR(40),
    PRAZO                    INTEGER,
    CONSTRAINT PK_CADOBRA PRIMARY KEY (NUMERO)
);

-- Invoices of liquidations (NOTA: two kind characters followed by the number).
CREATE TABLE NOTA (
    PKEMP                    INTEGER,
    NUMSUB                   INTEGER,
    NOTA                     VARCHAR(12),
    SERIE                    VARCHAR(8),
    CONTROLE                 VARCHAR(15),
    DTLAN                    DATE,
    VALOR                    NUMERIC(14,2)
);

-- Agreements (convênios): grantee (CODIF), grantor (CODIF_CONC), object and
-- area.
CREATE TABLE CADCONV (
    NUMCONV                  INTEGER NOT NULL,
    EMPRESA                  INTEGER,
    DATA                     DATE,
    CODIF                    INTEGER,
    CODIF_CONC               INTEGER,
    ESPECIF                  VARCHAR(255),
    NOME                     VARCHAR(100),
    VALOR                    NUMERIC(14,2),
    TIPOPRES                 VARCHAR(30),
    CONSTRAINT PK_CADCONV PRIMARY KEY (NUMCONV)
);

-- Agreement amendments.
CREATE TABLE CADCONVADITAMENTO (
    CONVENIO                 INTEGER NOT NULL,
    TERMO                    VARCHAR(8),
    DTLAN                    DATE,
    VALOR                    NUMERIC(14,2),
    DESCRICAO                VARCHAR(500)
);

-- Bidding processes (PROCLIC: six digits, '/', year).
CREATE TABLE CADLICITACAO (
    NUMLIC                   INTEGER NOT NULL,
    PROCLIC                  VARCHAR(9),
    CONSTRAINT PK_CADLICITACAO PRIMARY KEY (NUMLIC)
);

-- Bidders of each bidding (STATUS 'A' qualified).
CREATE TABLE PROLIC (
    NUMLIC                   INTEGER NOT NULL,
    CODIF                    INTEGER NOT NULL,
    NOME                     VARCHAR(60),
    STATUS                   CHAR(1),
    CONSTRAINT PK_PROLIC PRIMARY KEY (NUMLIC, CODIF)
);

-- Bids per item (STATUS 'C' classified, 'N' not classified; SUBEM the
-- ranking).
CREATE TABLE CADPRO (
    NUMLIC                   INTEGER,
    CODIF                    INTEGER,
    SUBEM                    INTEGER,
    STATUS                   CHAR(1),
    VATO1                    NUMERIC(14,2),
    MOTIVO                   VARCHAR(255)
);

-- ===================================================================
-- Assets
-- ===================================================================

-- Asset departments, with their budget unit and entity.
CREATE TABLE PT_CADPATD (
    CODIGO_DES               INTEGER NOT NULL,
    CODLO_DES                VARCHAR(7),
    EMPRESA_DES              INTEGER,
    CONSTRAINT PK_PT_CADPATD PRIMARY KEY (CODIGO_DES)
);

-- Asset sectors, within a department.
CREATE TABLE PT_CADPATS (
    CODIGO_SET               INTEGER NOT NULL,
    CODIGO_DES_SET           INTEGER,
    CODLO                    VARCHAR(7),
    CONSTRAINT PK_PT_CADPATS PRIMARY KEY (CODIGO_SET)
);

-- Assets: group and tag, description, origin (D donation, F own manufacture, P
-- exchange, O loan, anything else purchase), acquisition commitment and
-- bidding, current sector.
CREATE TABLE PT_CADPAT (
    CODIGO_PAT               INTEGER NOT NULL,
    CODIGO_GRU_PAT           VARCHAR(10),
    CHAPA_PAT                VARCHAR(10),
    DISCR_PAT                VARCHAR(255),
    ORIG_PAT                 CHAR(1),
    NEMPG_PAT                INTEGER,
    NUMLIC_PAT               VARCHAR(20),
    CODIGO_SET_PAT           INTEGER,
    CONSTRAINT PK_PT_CADPAT PRIMARY KEY (CODIGO_PAT)
);

-- Acquisition commitments of each asset.
CREATE TABLE PT_CADPAT_EMPEN (
    CODIGO_PAT_PTE           INTEGER NOT NULL,
    NEMPG_PTE                INTEGER NOT NULL,
    CONSTRAINT PK_PT_CADPAT_EMPEN PRIMARY KEY (CODIGO_PAT_PTE, NEMPG_PTE)
);

-- Reasons for writing assets off.
CREATE TABLE PT_CADBAI (
    CODIGO_BAI               INTEGER NOT NULL,
    DESCRICAO_BAI            VARCHAR(60),
    CONSTRAINT PK_PT_CADBAI PRIMARY KEY (CODIGO_BAI)
);

-- Asset movements (TIPO_MOV 'A' acquisition, 'B' write-off).
CREATE TABLE PT_MOVBEM (
    CODIGO_MOV               INTEGER NOT NULL,
    CODIGO_PAT_MOV           INTEGER,
    TIPO_MOV                 CHAR(1),
    DATA_MOV                 DATE,
    VALOR_MOV                NUMERIC(14,2),
    NUMLIC_MOV               VARCHAR(20),
    CODIGO_BAI               INTEGER,
    CONSTRAINT PK_PT_MOVBEM PRIMARY KEY (CODIGO_MOV)
);

-- ===================================================================
-- Tables kept by the accountability module
-- ===================================================================

-- Record of each generation of the court files (ID assigned by the database).
CREATE TABLE LOG_PRESTACAO_CONTAS (
    ID                       INTEGER NOT NULL,
    MODULO                   VARCHAR(40),
    EXERCICIO                INTEGER,
    ESTADO                   VARCHAR(2),
    EMPRESA                  VARCHAR(10),
    DATA                     DATE,
    HORA                     TIME,
    OBS                      VARCHAR(255),
    LOGIN                    VARCHAR(30),
    MES_REF                  VARCHAR(2),
    CONSTRAINT PK_LOG_PRESTACAO_CONTAS PRIMARY KEY (ID)
);

-- Responsible persons of each entity who sign the accountability reports;
-- TIPO_RELAT is the role in the reports (AUTORIDADE, CONTADOR, FINANÇAS,
-- GESTOR, ORDENADOR, TESOUREIRO). CODIGO is unique across entities.
CREATE TABLE RESPONSAVEIS (
    EMPRESA                  INTEGER NOT NULL,
    CODIGO                   INTEGER NOT NULL,
    NOME                     VARCHAR(60),
    CARGO                    VARCHAR(50),
    RG                       VARCHAR(14),
    ORGAO_EXP                VARCHAR(10),
    CPF                      VARCHAR(14),
    ENDERECO                 VARCHAR(50),
    NUMERO                   VARCHAR(4),
    COMPLEMENTO              VARCHAR(50),
    BAIRRO                   VARCHAR(30),
    MUNICIPIO                VARCHAR(60),
    ESTADO                   VARCHAR(2),
    CEP                      VARCHAR(8),
    DDDFONE                  VARCHAR(2),
    FONE                     VARCHAR(8),
    FILIACAO                 VARCHAR(40),
    DATA_INICIO              DATE,
    DATA_FIM                 DATE,
    EMAIL                    VARCHAR(50),
    ATIVO                    VARCHAR(1),
    MATRICULA                VARCHAR(30),
    TIPO_RESP                VARCHAR(30),
    TIPO_RELAT               VARCHAR(30),
    CRC                      VARCHAR(20),
    UF_CRC                   VARCHAR(2),
    CONSTRAINT PK_RESPONSAVEIS PRIMARY KEY (EMPRESA, CODIGO)
);

-- The court's sub-types of extra-budgetary accounts (only types 1 and 4 have
-- them; 1 to 4 of type 1 and 1 to 3 of type 4 are mandatory).
CREATE TABLE TCEMS_TIPOEXTRA (
    CODTIPO                  INTEGER NOT NULL,
    CODSUBTIPO               INTEGER NOT NULL,
    DESCSUBTIPO              VARCHAR(100),
    CONSTRAINT PK_TCEMS_TIPOEXTRA PRIMARY KEY (CODTIPO, CODSUBTIPO)
);

-- Annex VII: pension contributions to the own regime (RPPS) per month, in the
-- areas education (ED), health (SA), Fundeb 60% (FU) and other insured (DE).
-- VALOR1 to 4: employer share (previous balance, liquidated, transferred,
-- balance owed); VALOR5 to 8: employees' share (previous balance, withheld,
-- paid over, balance owed).
CREATE TABLE TCEMT_ANX_VII (
    CODIGO                   INTEGER NOT NULL,
    ENTIDADE                 INTEGER NOT NULL,
    MES                      VARCHAR(2),
    ANO                      VARCHAR(4),
    ED_VALOR1                NUMERIC(15,2),
    ED_VALOR2                NUMERIC(15,2),
    ED_VALOR3                NUMERIC(15,2),
    ED_VALOR4                NUMERIC(15,2),
    ED_VALOR5                NUMERIC(15,2),
    ED_VALOR6                NUMERIC(15,2),
    ED_VALOR7                NUMERIC(15,2),
    ED_VALOR8                NUMERIC(15,2),
    SA_VALOR1                NUMERIC(15,2),
    SA_VALOR2                NUMERIC(15,2),
    SA_VALOR3                NUMERIC(15,2),
    SA_VALOR4                NUMERIC(15,2),
    SA_VALOR5                NUMERIC(15,2),
    SA_VALOR6                NUMERIC(15,2),
    SA_VALOR7                NUMERIC(15,2),
    SA_VALOR8                NUMERIC(15,2),
    FU_VALOR1                NUMERIC(15,2),
    FU_VALOR2                NUMERIC(15,2),
    FU_VALOR3                NUMERIC(15,2),
    FU_VALOR4                NUMERIC(15,2),
    FU_VALOR5                NUMERIC(15,2),
    FU_VALOR6                NUMERIC(15,2),
    FU_VALOR7                NUMERIC(15,2),
    FU_VALOR8                NUMERIC(15,2),
    DE_VALOR1                NUMERIC(15,2),
    DE_VALOR2                NUMERIC(15,2),
    DE_VALOR3                NUMERIC(15,2),
    DE_VALOR4                NUMERIC(15,2),
    DE_VALOR5                NUMERIC(15,2),
    DE_VALOR6                NUMERIC(15,2),
    DE_VALOR7                NUMERIC(15,2),
    DE_VALOR8                NUMERIC(15,2),
    CONSTRAINT PK_TCEMT_ANX_VII PRIMARY KEY (CODIGO)
);

-- Annex VIII: the same contributions to the general regime (RGPS - INSS).
CREATE TABLE TCEMT_ANX_VIII (
    CODIGO                   INTEGER NOT NULL,
    ENTIDADE                 INTEGER NOT NULL,
    MES                      VARCHAR(2),
    ANO                      VARCHAR(4),
    ED_VALOR1                NUMERIC(15,2),
    ED_VALOR2                NUMERIC(15,2),
    ED_VALOR3                NUMERIC(15,2),
    ED_VALOR4                NUMERIC(15,2),
    ED_VALOR5                NUMERIC(15,2),
    ED_VALOR6                NUMERIC(15,2),
    ED_VALOR7                NUMERIC(15,2),
    ED_VALOR8                NUMERIC(15,2),
    SA_VALOR1                NUMERIC(15,2),
    SA_VALOR2                NUMERIC(15,2),
    SA_VALOR3                NUMERIC(15,2),
    SA_VALOR4                NUMERIC(15,2),
    SA_VALOR5                NUMERIC(15,2),
    SA_VALOR6                NUMERIC(15,2),
    SA_VALOR7                NUMERIC(15,2),
    SA_VALOR8                NUMERIC(15,2),
    FU_VALOR1                NUMERIC(15,2),
    FU_VALOR2                NUMERIC(15,2),
    FU_VALOR3                NUMERIC(15,2),
    FU_VALOR4                NUMERIC(15,2),
    FU_VALOR5                NUMERIC(15,2),
    FU_VALOR6                NUMERIC(15,2),
    FU_VALOR7                NUMERIC(15,2),
    FU_VALOR8                NUMERIC(15,2),
    DE_VALOR1                NUMERIC(15,2),
    DE_VALOR2                NUMERIC(15,2),
    DE_VALOR3                NUMERIC(15,2),
    DE_VALOR4                NUMERIC(15,2),
    DE_VALOR5                NUMERIC(15,2),
    DE_VALOR6                NUMERIC(15,2),
    DE_VALOR7                NUMERIC(15,2),
    DE_VALOR8                NUMERIC(15,2),
    CONSTRAINT PK_TCEMT_ANX_VIII PRIMARY KEY (CODIGO)
);

-- Annex XXIV: fiscal benefits granted.
CREATE TABLE TCEMT_ANX_XXIV (
    CODIGO                   INTEGER NOT NULL,
    ENTIDADE                 INTEGER NOT NULL,
    LEI                      VARCHAR(20),
    DATA                     DATE,
    VIGENCIA                 DATE,
    SEGMENTO                 VARCHAR(255),
    VALOR                    NUMERIC(15,2),
    TIPOBENEFICIO            VARCHAR(50),
    FINALIDADE               VARCHAR(255),
    CONSTRAINT PK_TCEMT_ANX_XXIV PRIMARY KEY (CODIGO)
);

-- Annex XXV: beneficiaries of fiscal benefits (EMPRESA is the beneficiary
-- firm's name).
CREATE TABLE TCEMT_ANX_XXV (
    CODIGO                   INTEGER NOT NULL,
    ENTIDADE                 INTEGER NOT NULL,
    LEI                      VARCHAR(20),
    DATA                     DATE,
    VIGENCIA                 DATE,
    EMPRESA                  VARCHAR(255),
    CONSTRAINT PK_TCEMT_ANX_XXV PRIMARY KEY (CODIGO)
);

-- Annex XXIX: special audit proceedings begun.
CREATE TABLE TCEMT_ANX_XXIX (
    CODIGO                   INTEGER NOT NULL,
    ENTIDADE                 INTEGER NOT NULL,
    DATA                     DATE,
    PROCESSO                 VARCHAR(20),
    MOTIVO                   VARCHAR(255),
    RESPONSAVEL              VARCHAR(50),
    CONSTRAINT PK_TCEMT_ANX_XXIX PRIMARY KEY (CODIGO)
);

-- Annex XXX: special audit proceedings concluded.
CREATE TABLE TCEMT_ANX_XXX (
    CODIGO                   INTEGER NOT NULL,
    ENTIDADE                 INTEGER NOT NULL,
    MES                      VARCHAR(2),
    ANO                      VARCHAR(4),
    PROCESSO                 VARCHAR(20),
    PERIODO                  VARCHAR(50),
    MOTIVO                   VARCHAR(100),
    RESPONSAVEL              VARCHAR(100),
    CPF                      VARCHAR(14),
    ENDRESP                  VARCHAR(100),
    CONCLUSAO                VARCHAR(255),
    VALOR                    NUMERIC(15,2),
    PROCESSO_TCE             VARCHAR(20),
    CONSTRAINT PK_TCEMT_ANX_XXX PRIMARY KEY (CODIGO)
);

-- Annex XXXI: origins of the pension fund's resources.
CREATE TABLE TCEMS_ANX_XXXI (
    CODIGO                   INTEGER NOT NULL,
    ENTIDADE                 INTEGER NOT NULL,
    MES                      VARCHAR(2),
    ANO                      VARCHAR(4),
    VALOR_SERV_PRF           NUMERIC(15,2),
    VALOR_SERV_CAM           NUMERIC(15,2),
    VALOR_SERV_ADM           NUMERIC(15,2),
    VALOR_PATR_PRF           NUMERIC(15,2),
    VALOR_PATR_CAM           NUMERIC(15,2),
    VALOR_PATR_ADM           NUMERIC(15,2),
    VALOR_INAT_PEN           NUMERIC(15,2),
    VALOR_APLC_FIN           NUMERIC(15,2),
    VALOR_COMP_FIN           NUMERIC(15,2),
    VALOR_MULT_JUR           NUMERIC(15,2),
    VALOR_OUTR_REC           NUMERIC(15,2),
    VALOR_TOTAL              NUMERIC(15,2),
    CONSTRAINT PK_TCEMS_ANX_XXXI PRIMARY KEY (CODIGO)
);

-- Annex XXXII: uses of the pension fund's resources.
CREATE TABLE TCEMT_ANX_XXXII (
    CODIGO                   INTEGER NOT NULL,
    ENTIDADE                 INTEGER NOT NULL,
    MES                      VARCHAR(2),
    ANO                      VARCHAR(4),
    VL_PROV                  NUMERIC(15,2),
    VL_OUTR                  NUMERIC(15,2),
    VL_DADM                  NUMERIC(15,2),
    VL_DAPL                  NUMERIC(15,2),
    CONSTRAINT PK_TCEMT_ANX_XXXII PRIMARY KEY (CODIGO)
);

-- Annex XXXIII: remuneration on which pension contributions are computed.
CREATE TABLE TCEMT_ANX_XXXIII (
    CODIGO                   INTEGER NOT NULL,
    ENTIDADE                 INTEGER NOT NULL,
    MES                      VARCHAR(2),
    ANO                      VARCHAR(4),
    VL_PREF                  NUMERIC(15,2),
    VL_CAMA                  NUMERIC(15,2),
    VL_ADMI                  NUMERIC(15,2),
    VL_INAT                  NUMERIC(15,2),
    CONSTRAINT PK_TCEMT_ANX_XXXIII PRIMARY KEY (CODIGO)
);

-- Annex XXXIV: RPPS contribution rates and their legal grounds.
CREATE TABLE TCEMT_ANX_XXXIV (
    CODIGO                   INTEGER NOT NULL,
    ENTIDADE                 INTEGER NOT NULL,
    MES                      VARCHAR(2),
    ANO                      VARCHAR(4),
    AL_PATRONAL              NUMERIC(15,2),
    FU_PATRONAL              VARCHAR(255),
    AL_SERVIDOR              NUMERIC(15,2),
    FU_SERVIDOR              VARCHAR(255),
    AL_INATIVOS              NUMERIC(15,2),
    FU_INATIVOS              VARCHAR(255),
    AL_PENSIONI              NUMERIC(15,2),
    FU_PENSIONI              VARCHAR(255),
    CONSTRAINT PK_TCEMT_ANX_XXXIV PRIMARY KEY (CODIGO)
);

-- ===================================================================
-- Referential integrity
-- ===================================================================

ALTER TABLE VINCODIGO ADD CONSTRAINT FK_VINCODIGO_1
  FOREIGN KEY (VINGRUPO) REFERENCES VINGRUPO (VINGRUPO);
ALTER TABLE TABEMPREL ADD CONSTRAINT FK_TABEMPREL_1
  FOREIGN KEY (GRUPO) REFERENCES TABEMPGRUPO (GRUPO);
ALTER TABLE TABEMPREL ADD CONSTRAINT FK_TABEMPREL_2
  FOREIGN KEY (EMPRESA) REFERENCES TABEMPRESA (EMPRESA);
ALTER TABLE DESDIS ADD CONSTRAINT FK_DESDIS_1
  FOREIGN KEY (EMPRESA) REFERENCES TABEMPRESA (EMPRESA);
ALTER TABLE DESALD ADD CONSTRAINT FK_DESALD_1
  FOREIGN KEY (FICHA) REFERENCES DESDIS (FICHA);
ALTER TABLE DESPES ADD CONSTRAINT FK_DESPES_1
  FOREIGN KEY (FICHA) REFERENCES DESDIS (FICHA);
ALTER TABLE DESPES ADD CONSTRAINT FK_DESPES_2
  FOREIGN KEY (CODIF) REFERENCES DESFOR (CODIF);
ALTER TABLE DESSUB ADD CONSTRAINT FK_DESSUB_1
  FOREIGN KEY (PKEMP) REFERENCES DESPES (PKEMP);
ALTER TABLE SUBORD ADD CONSTRAINT FK_SUBORD_1
  FOREIGN KEY (PKEMP, NUMSUB) REFERENCES DESSUB (PKEMP, NUMSUB);
ALTER TABLE SUBORD ADD CONSTRAINT FK_SUBORD_2
  FOREIGN KEY (ORDPG) REFERENCES ORDPAG (ORDPG);
ALTER TABLE RECDIS ADD CONSTRAINT FK_RECDIS_1
  FOREIGN KEY (EMPRESA) REFERENCES TABEMPRESA (EMPRESA);
ALTER TABLE RECEIT ADD CONSTRAINT FK_RECEIT_1
  FOREIGN KEY (FICHA) REFERENCES RECDIS (FICHA);
ALTER TABLE RECALP ADD CONSTRAINT FK_RECALP_1
  FOREIGN KEY (FICHA) REFERENCES RECDIS (FICHA);
ALTER TABLE DESCON ADD CONSTRAINT FK_DESCON_1
  FOREIGN KEY (EMPRESA) REFERENCES TABEMPRESA (EMPRESA);
ALTER TABLE ORDCAI ADD CONSTRAINT FK_ORDCAI_1
  FOREIGN KEY (CONTA) REFERENCES DESCON (CONTA);
ALTER TABLE EXTRA ADD CONSTRAINT FK_EXTRA_1
  FOREIGN KEY (EMPRESA) REFERENCES TABEMPRESA (EMPRESA);
ALTER TABLE CONTRATOSADITAMENTO ADD CONSTRAINT FK_CONTRATOSADITAMENTO_1
  FOREIGN KEY (CONTRATO) REFERENCES CONTRATOS (CODIGO);
ALTER TABLE CADCONVADITAMENTO ADD CONSTRAINT FK_CADCONVADITAMENTO_1
  FOREIGN KEY (CONVENIO) REFERENCES CADCONV (NUMCONV);
ALTER TABLE PROLIC ADD CONSTRAINT FK_PROLIC_1
  FOREIGN KEY (NUMLIC) REFERENCES CADLICITACAO (NUMLIC);
ALTER TABLE PT_CADPATS ADD CONSTRAINT FK_PT_CADPATS_1
  FOREIGN KEY (CODIGO_DES_SET) REFERENCES PT_CADPATD (CODIGO_DES);
ALTER TABLE PT_CADPAT ADD CONSTRAINT FK_PT_CADPAT_1
  FOREIGN KEY (CODIGO_SET_PAT) REFERENCES PT_CADPATS (CODIGO_SET);
ALTER TABLE PT_CADPAT_EMPEN ADD CONSTRAINT FK_PT_CADPAT_EMPEN_1
  FOREIGN KEY (CODIGO_PAT_PTE) REFERENCES PT_CADPAT (CODIGO_PAT);
ALTER TABLE PT_MOVBEM ADD CONSTRAINT FK_PT_MOVBEM_1
  FOREIGN KEY (CODIGO_PAT_MOV) REFERENCES PT_CADPAT (CODIGO_PAT);
ALTER TABLE PT_MOVBEM ADD CONSTRAINT FK_PT_MOVBEM_2
  FOREIGN KEY (CODIGO_BAI) REFERENCES PT_CADBAI (CODIGO_BAI);
ALTER TABLE RESPONSAVEIS ADD CONSTRAINT FK_RESPONSAVEIS_1
  FOREIGN KEY (EMPRESA) REFERENCES TABEMPRESA (EMPRESA);

-- A responsible person's code is unique across entities.
CREATE UNIQUE INDEX RESPONSAVEIS_CODIGO ON RESPONSAVEIS (CODIGO);

-- Indexes of the most frequent look-ups.
CREATE INDEX DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX DESPES_DATAE ON DESPES (DATAE);
CREATE INDEX DESPES_CONTRATO ON DESPES (CONTRATO);
CREATE INDEX DESSUB_DTLIQ ON DESSUB (DTLIQ);
CREATE INDEX DESSUB_DTPAG ON DESSUB (DTPAG);
CREATE INDEX DESALD_DTLAN ON DESALD (DTLAN);
CREATE INDEX DESALD_DECRETO ON DESALD (DECRETO);
CREATE INDEX RATEIO_PAGAMENTO_PKEMP ON RATEIO_PAGAMENTO (PKEMP, NUMSUB);
CREATE INDEX RATEIO_PAGAMENTO_ORDPG ON RATEIO_PAGAMENTO (ORDPG);
CREATE INDEX RATEIO_PAGAMENTO_DTLAN ON RATEIO_PAGAMENTO (DTLAN);
CREATE INDEX RECEIT_DTLAN ON RECEIT (DTLAN);
CREATE INDEX ORDCAI_DTLAN ON ORDCAI (DTLAN);
CREATE INDEX CONDIA_BALCO ON CONDIA (BALCO);
CREATE INDEX CONDIA_DATAE ON CONDIA (DATAE);
CREATE INDEX NOTA_PKEMP ON NOTA (PKEMP, NUMSUB);
CREATE INDEX DESCSUB_PKEMP ON DESCSUB (PKEMP, NUMSUB);
CREATE INDEX TCMCE_DIARIA_PKEMP ON TCMCE_DIARIA (PKEMP);

-- ===================================================================
-- Keys assigned by the database
-- ===================================================================
-- New rows arrive with the key 0 (or null) and get the next free number of
-- the table's generator.

CREATE SEQUENCE GEN_LOG_PRESTACAO_CONTAS;
CREATE SEQUENCE GEN_RESPONSAVEIS;
CREATE SEQUENCE GEN_TCMCE_DIARIA;
CREATE SEQUENCE GEN_TCEMT_ANX_VII;
CREATE SEQUENCE GEN_TCEMT_ANX_VIII;
CREATE SEQUENCE GEN_TCEMT_ANX_XXIV;
CREATE SEQUENCE GEN_TCEMT_ANX_XXV;
CREATE SEQUENCE GEN_TCEMT_ANX_XXIX;
CREATE SEQUENCE GEN_TCEMT_ANX_XXX;
CREATE SEQUENCE GEN_TCEMS_ANX_XXXI;
CREATE SEQUENCE GEN_TCEMT_ANX_XXXII;
CREATE SEQUENCE GEN_TCEMT_ANX_XXXIII;
CREATE SEQUENCE GEN_TCEMT_ANX_XXXIV;

SET TERM ^ ;
CREATE TRIGGER LOG_PRESTACAO_CONTAS_BI FOR LOG_PRESTACAO_CONTAS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
  BEGIN
    NEW.ID = NEXT VALUE FOR GEN_LOG_PRESTACAO_CONTAS;
    WHILE (EXISTS(SELECT 1 FROM LOG_PRESTACAO_CONTAS WHERE ID = NEW.ID)) DO
      NEW.ID = NEXT VALUE FOR GEN_LOG_PRESTACAO_CONTAS;
  END
END^

CREATE TRIGGER RESPONSAVEIS_BI FOR RESPONSAVEIS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
  BEGIN
    NEW.CODIGO = NEXT VALUE FOR GEN_RESPONSAVEIS;
    WHILE (EXISTS(SELECT 1 FROM RESPONSAVEIS WHERE CODIGO = NEW.CODIGO)) DO
      NEW.CODIGO = NEXT VALUE FOR GEN_RESPONSAVEIS;
  END
END^

CREATE TRIGGER TCMCE_DIARIA_BI FOR TCMCE_DIARIA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
  BEGIN
    NEW.CODIGO = NEXT VALUE FOR GEN_TCMCE_DIARIA;
    WHILE (EXISTS(SELECT 1 FROM TCMCE_DIARIA WHERE CODIGO = NEW.CODIGO)) DO
      NEW.CODIGO = NEXT VALUE FOR GEN_TCMCE_DIARIA;
  END
END^

CREATE TRIGGER TCEMT_ANX_VII_BI FOR TCEMT_ANX_VII
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
  BEGIN
    NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_VII;
    WHILE (EXISTS(SELECT 1 FROM TCEMT_ANX_VII WHERE CODIGO = NEW.CODIGO)) DO
      NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_VII;
  END
END^

CREATE TRIGGER TCEMT_ANX_VIII_BI FOR TCEMT_ANX_VIII
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
  BEGIN
    NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_VIII;
    WHILE (EXISTS(SELECT 1 FROM TCEMT_ANX_VIII WHERE CODIGO = NEW.CODIGO)) DO
      NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_VIII;
  END
END^

CREATE TRIGGER TCEMT_ANX_XXIV_BI FOR TCEMT_ANX_XXIV
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
  BEGIN
    NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXIV;
    WHILE (EXISTS(SELECT 1 FROM TCEMT_ANX_XXIV WHERE CODIGO = NEW.CODIGO)) DO
      NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXIV;
  END
END^

CREATE TRIGGER TCEMT_ANX_XXV_BI FOR TCEMT_ANX_XXV
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
  BEGIN
    NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXV;
    WHILE (EXISTS(SELECT 1 FROM TCEMT_ANX_XXV WHERE CODIGO = NEW.CODIGO)) DO
      NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXV;
  END
END^

CREATE TRIGGER TCEMT_ANX_XXIX_BI FOR TCEMT_ANX_XXIX
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
  BEGIN
    NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXIX;
    WHILE (EXISTS(SELECT 1 FROM TCEMT_ANX_XXIX WHERE CODIGO = NEW.CODIGO)) DO
      NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXIX;
  END
END^

CREATE TRIGGER TCEMT_ANX_XXX_BI FOR TCEMT_ANX_XXX
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
  BEGIN
    NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXX;
    WHILE (EXISTS(SELECT 1 FROM TCEMT_ANX_XXX WHERE CODIGO = NEW.CODIGO)) DO
      NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXX;
  END
END^

CREATE TRIGGER TCEMS_ANX_XXXI_BI FOR TCEMS_ANX_XXXI
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
  BEGIN
    NEW.CODIGO = NEXT VALUE FOR GEN_TCEMS_ANX_XXXI;
    WHILE (EXISTS(SELECT 1 FROM TCEMS_ANX_XXXI WHERE CODIGO = NEW.CODIGO)) DO
      NEW.CODIGO = NEXT VALUE FOR GEN_TCEMS_ANX_XXXI;
  END
END^

CREATE TRIGGER TCEMT_ANX_XXXII_BI FOR TCEMT_ANX_XXXII
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
  BEGIN
    NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXXII;
    WHILE (EXISTS(SELECT 1 FROM TCEMT_ANX_XXXII WHERE CODIGO = NEW.CODIGO)) DO
      NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXXII;
  END
END^

CREATE TRIGGER TCEMT_ANX_XXXIII_BI FOR TCEMT_ANX_XXXIII
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
  BEGIN
    NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXXIII;
    WHILE (EXISTS(SELECT 1 FROM TCEMT_ANX_XXXIII WHERE CODIGO = NEW.CODIGO)) DO
      NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXXIII;
  END
END^

CREATE TRIGGER TCEMT_ANX_XXXIV_BI FOR TCEMT_ANX_XXXIV
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
  BEGIN
    NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXXIV;
    WHILE (EXISTS(SELECT 1 FROM TCEMT_ANX_XXXIV WHERE CODIGO = NEW.CODIGO)) DO
      NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXXIV;
  END
END^

SET TERM ; ^

-- ===================================================================
-- Write rules
-- ===================================================================

SET TERM ^ ;

-- A commitment may not fall below what has been annulled from it.
CREATE TRIGGER DESPES_BU_ANULADO FOR DESPES
ACTIVE BEFORE UPDATE POSITION 0
AS
DECLARE VARIABLE AJUSTES NUMERIC(14,2);
BEGIN
  IF (NEW.VADEM > 0 AND NEW.VADEM IS DISTINCT FROM OLD.VADEM) THEN
  BEGIN
    SELECT COALESCE(SUM(X.VADEM), 0)
      FROM DESPES X
     WHERE X.PKEMPA = NEW.PKEMP
       AND X.PKEMP <> NEW.PKEMP
       AND (X.VADEM < 0 OR X.REFORCO = 'S')
      INTO :AJUSTES;
    IF (NEW.VADEM + AJUSTES < 0) THEN
      EXCEPTION VALOR_MENOR_ANULADO;
  END
END^

-- A liquidation may not fall below what has been annulled from it.
CREATE TRIGGER DESSUB_BU_ANULADO FOR DESSUB
ACTIVE BEFORE UPDATE POSITION 0
AS
DECLARE VARIABLE ANULADO NUMERIC(14,2);
BEGIN
  IF (NEW.VADEM > 0 AND NEW.VADEM IS DISTINCT FROM OLD.VADEM) THEN
  BEGIN
    SELECT COALESCE(SUM(X.VADEM), 0)
      FROM DESSUB X
     WHERE X.PKEMP = NEW.PKEMP
       AND X.NUMSUBA = NEW.NUMSUB
       AND X.NUMSUB <> NEW.NUMSUB
       AND X.VADEM < 0
      INTO :ANULADO;
    IF (NEW.VADEM + ANULADO < 0) THEN
      EXCEPTION VALOR_MENOR_ANULADO;
  END
END^

SET TERM ; ^

-- ===================================================================
-- Views
-- ===================================================================

-- Liquidations and their annulments (negative VADEM, NUMSUBA the liquidation
-- annulled), with what has been paid of each.
CREATE VIEW VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, VAPAG) AS
SELECT S.PKEMP, S.NUMSUB, S.NUMSUBA, S.DTLIQ, S.VADEM, S.VAPAG
  FROM DESSUB S;

-- Expenditure payments: those of liquidated instalments and those booked on
-- commitments without instalments (SUBEM = 0). A negative VAPAG reverses a
-- payment.
CREATE VIEW VIEWVAPAG (PKEMP, FICHA, NEMPG, TPEM, DTPAG, VAPAG, VINGRUPO, VINCODIGO) AS
SELECT S.PKEMP, E.FICHA, E.NEMPG, E.TPEM, S.DTPAG, S.VAPAG, E.VINGRUPO, E.VINCODIGO
  FROM DESSUB S
 INNER JOIN DESPES E ON E.PKEMP = S.PKEMP
 WHERE S.DTPAG IS NOT NULL
   AND S.VAPAG <> 0
UNION ALL
SELECT E.PKEMP, E.FICHA, E.NEMPG, E.TPEM, E.DTPAG, E.VAPAG, E.VINGRUPO, E.VINCODIGO
  FROM DESPES E
 WHERE E.DTPAG IS NOT NULL
   AND E.VAPAG <> 0
   AND COALESCE(E.SUBEM, 0) = 0;

-- ===================================================================
-- Selectable procedures
-- ===================================================================

SET TERM ^ ;

-- Budget revenue per ficha, with the seven levels of the revenue code
-- (1000.00.00.00, 1100.00.00.00, 1110.00.00.00, 1112.00.00.00,
-- 1112.04.00.00, 1112.04.10.00 and the ficha's own code), the initial and
-- updated forecast, and the amount collected before the period, in it and
-- up to its end.
CREATE PROCEDURE RECEITA_NIVEL (DATAINI DATE, DATAFIM DATE)
RETURNS (
  FICHA          INTEGER,
  N1 VARCHAR(13), NOME1 VARCHAR(60),
  N2 VARCHAR(13), NOME2 VARCHAR(60),
  N3 VARCHAR(13), NOME3 VARCHAR(60),
  N4 VARCHAR(13), NOME4 VARCHAR(60),
  N5 VARCHAR(13), NOME5 VARCHAR(60),
  N6 VARCHAR(13), NOME6 VARCHAR(60),
  N7 VARCHAR(13), NOME7 VARCHAR(60),
  ORCADA_INICIAL NUMERIC(14,2),
  ORCADA_ATUAL   NUMERIC(14,2),
  ANTERIOR       NUMERIC(14,2),
  MES            NUMERIC(14,2),
  ATUAL          NUMERIC(14,2),
  DIF_MAIS       NUMERIC(14,2),
  DIF_MENOS      NUMERIC(14,2))
AS
DECLARE VARIABLE COD VARCHAR(13);
DECLARE VARIABLE ALTERACOES NUMERIC(14,2);
BEGIN
  FOR SELECT R.FICHA, TRIM(COALESCE(R.CODRE, '')), COALESCE(R.TOTOR, 0)
        FROM RECDIS R
       WHERE R.EXTRA = 'N'
       ORDER BY R.CODRE, R.FICHA
        INTO :FICHA, :COD, :ORCADA_INICIAL
  DO
  BEGIN
    N1 = SUBSTRING(COD FROM 1 FOR 1) || '000.00.00.00';
    N2 = SUBSTRING(COD FROM 1 FOR 2) || '00.00.00.00';
    N3 = SUBSTRING(COD FROM 1 FOR 3) || '0.00.00.00';
    N4 = SUBSTRING(COD FROM 1 FOR 4) || '.00.00.00';
    N5 = SUBSTRING(COD FROM 1 FOR 7) || '.00.00';
    N6 = SUBSTRING(COD FROM 1 FOR 10) || '.00';
    N7 = COD;
    NOME1 = COALESCE((SELECT FIRST 1 T.NOMRE FROM RECTAB T WHERE T.CODRE = :N1), '');
    NOME2 = COALESCE((SELECT FIRST 1 T.NOMRE FROM RECTAB T WHERE T.CODRE = :N2), '');
    NOME3 = COALESCE((SELECT FIRST 1 T.NOMRE FROM RECTAB T WHERE T.CODRE = :N3), '');
    NOME4 = COALESCE((SELECT FIRST 1 T.NOMRE FROM RECTAB T WHERE T.CODRE = :N4), '');
    NOME5 = COALESCE((SELECT FIRST 1 T.NOMRE FROM RECTAB T WHERE T.CODRE = :N5), '');
    NOME6 = COALESCE((SELECT FIRST 1 T.NOMRE FROM RECTAB T WHERE T.CODRE = :N6), '');
    NOME7 = COALESCE((SELECT FIRST 1 T.NOMRE FROM RECTAB T WHERE T.CODRE = :N7), '');

    SELECT COALESCE(SUM(A.VALOR), 0)
      FROM RECALP A
     WHERE A.FICHA = :FICHA
       AND A.DTLAN <= :DATAFIM
      INTO :ALTERACOES;
    ORCADA_ATUAL = ORCADA_INICIAL + ALTERACOES;

    SELECT COALESCE(SUM(CASE WHEN L.DTLAN < :DATAINI THEN L.VAREC ELSE 0 END), 0),
           COALESCE(SUM(CASE WHEN L.DTLAN >= :DATAINI THEN L.VAREC ELSE 0 END), 0)
      FROM RECEIT L
     WHERE L.FICHA = :FICHA
       AND L.DTLAN <= :DATAFIM
      INTO :ANTERIOR, :MES;
    ATUAL = ANTERIOR + MES;

    IF (ATUAL > ORCADA_ATUAL) THEN
    BEGIN
      DIF_MAIS = ATUAL - ORCADA_ATUAL;
      DIF_MENOS = 0;
    END
    ELSE
    BEGIN
      DIF_MAIS = 0;
      DIF_MENOS = ORCADA_ATUAL - ATUAL;
    END
    SUSPEND;
  END
END^

-- Budget expenditure per ficha: liquidated and paid in the period.
CREATE PROCEDURE DESPESA_NIVEL (DATAINI DATE, DATAFIM DATE)
RETURNS (
  FICHA   INTEGER,
  LIQMES  NUMERIC(14,2),
  PAGOMES NUMERIC(14,2))
AS
BEGIN
  FOR SELECT D.FICHA
        FROM DESDIS D
       WHERE D.EXTRA = 'N'
       ORDER BY D.FICHA
        INTO :FICHA
  DO
  BEGIN
    SELECT COALESCE(SUM(L.VADEM), 0)
      FROM VIEWLIQ L
     INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
     WHERE E.FICHA = :FICHA
       AND L.DATAE BETWEEN :DATAINI AND :DATAFIM
      INTO :LIQMES;
    SELECT COALESCE(SUM(P.VAPAG), 0)
      FROM VIEWVAPAG P
     WHERE P.FICHA = :FICHA
       AND P.DTPAG BETWEEN :DATAINI AND :DATAFIM
      INTO :PAGOMES;
    SUSPEND;
  END
END^

-- Commitments with something left to pay at a date: PROCESSADO (liquidated,
-- unpaid), NPROCESSADO (committed, not liquidated) and APAGAR (committed,
-- unpaid). The committed amount includes reinforcements and annulments up to
-- the date.
CREATE PROCEDURE CALCULA_APAGAR (DATA DATE)
RETURNS (
  PKEMP       INTEGER,
  FICHA       INTEGER,
  NEMPG       INTEGER,
  CATEC       VARCHAR(20),
  VINGRUPO    VARCHAR(3),
  VINCODIGO   VARCHAR(3),
  PROCESSADO  NUMERIC(14,2),
  NPROCESSADO NUMERIC(14,2),
  APAGAR      NUMERIC(14,2))
AS
DECLARE VARIABLE EMPENHADO NUMERIC(14,2);
DECLARE VARIABLE AJUSTES NUMERIC(14,2);
DECLARE VARIABLE LIQUIDADO NUMERIC(14,2);
DECLARE VARIABLE PAGO NUMERIC(14,2);
BEGIN
  FOR SELECT E.PKEMP, E.FICHA, E.NEMPG,
             COALESCE(NULLIF(TRIM(E.CATEC), ''), D.CATEC, E.CATEC_ANT),
             E.VINGRUPO, E.VINCODIGO, E.VADEM
        FROM DESPES E
       INNER JOIN DESDIS D ON D.FICHA = E.FICHA
       WHERE E.VADEM > 0
         AND COALESCE(E.REFORCO, 'N') <> 'S'
         AND E.DATAE <= :DATA
       ORDER BY E.DATAE, E.NEMPG
        INTO :PKEMP, :FICHA, :NEMPG, :CATEC, :VINGRUPO, :VINCODIGO, :EMPENHADO
  DO
  BEGIN
    SELECT COALESCE(SUM(X.VADEM), 0)
      FROM DESPES X
     WHERE X.PKEMPA = :PKEMP
       AND X.PKEMP <> :PKEMP
       AND (X.VADEM < 0 OR X.REFORCO = 'S')
       AND X.DATAE <= :DATA
      INTO :AJUSTES;
    EMPENHADO = EMPENHADO + AJUSTES;

    SELECT COALESCE(SUM(L.VADEM), 0)
      FROM VIEWLIQ L
     WHERE L.PKEMP = :PKEMP
       AND L.DATAE <= :DATA
      INTO :LIQUIDADO;

    SELECT COALESCE(SUM(P.VAPAG), 0)
      FROM VIEWVAPAG P
     WHERE (P.PKEMP = :PKEMP
            OR P.PKEMP IN (SELECT X.PKEMP FROM DESPES X
                            WHERE X.PKEMPA = :PKEMP AND X.PKEMP <> :PKEMP))
       AND P.DTPAG <= :DATA
      INTO :PAGO;

    -- what was paid was liquidated (payments booked on the commitment itself)
    IF (PAGO > LIQUIDADO) THEN
      LIQUIDADO = PAGO;
    PROCESSADO = LIQUIDADO - PAGO;
    NPROCESSADO = EMPENHADO - LIQUIDADO;
    APAGAR = EMPENHADO - PAGO;
    IF (APAGAR <> 0 OR PROCESSADO <> 0) THEN
      SUSPEND;
  END
END^

-- Situation of each commitment at a date: committed (with reinforcements and
-- annulments), liquidated and paid, with the economic classification split
-- into category, group, modality, element and sub-element, taken from the
-- commitment's CATEC, else the ficha's, else (restos a pagar) the original
-- exercise's.
CREATE PROCEDURE CALCULA_SITUACAO (DATA DATE)
RETURNS (
  PKEMP      INTEGER,
  FICHA      INTEGER,
  TPEM       VARCHAR(2),
  CATEGORIA  VARCHAR(1),
  GRUPO      VARCHAR(1),
  MODALIDADE VARCHAR(2),
  ELEMENTO   VARCHAR(2),
  DESDOBRO   VARCHAR(2),
  VINGRUPO   VARCHAR(3),
  VINCODIGO  VARCHAR(3),
  VADEM      NUMERIC(14,2),
  VALIQ      NUMERIC(14,2),
  VAPAG      NUMERIC(14,2))
AS
DECLARE VARIABLE COD VARCHAR(20);
DECLARE VARIABLE AJUSTES NUMERIC(14,2);
DECLARE VARIABLE D_CATEGORIA VARCHAR(1);
DECLARE VARIABLE D_GRUPO VARCHAR(1);
DECLARE VARIABLE D_MODALIDADE VARCHAR(2);
DECLARE VARIABLE D_ELEMENTO VARCHAR(2);
DECLARE VARIABLE D_DESDOBRO VARCHAR(2);
BEGIN
  FOR SELECT E.PKEMP, E.FICHA, E.TPEM,
             COALESCE(NULLIF(TRIM(E.CATEC), ''), NULLIF(TRIM(D.CATEC), ''), NULLIF(TRIM(E.CATEC_ANT), '')),
             D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO, D.DESDOBRO,
             E.VINGRUPO, E.VINCODIGO, E.VADEM
        FROM DESPES E
       INNER JOIN DESDIS D ON D.FICHA = E.FICHA
       WHERE E.VADEM > 0
         AND COALESCE(E.REFORCO, 'N') <> 'S'
         AND E.DATAE <= :DATA
       ORDER BY E.FICHA, E.DATAE, E.NEMPG
        INTO :PKEMP, :FICHA, :TPEM, :COD,
             :D_CATEGORIA, :D_GRUPO, :D_MODALIDADE, :D_ELEMENTO, :D_DESDOBRO,
             :VINGRUPO, :VINCODIGO, :VADEM
  DO
  BEGIN
    IF (COD IS NULL) THEN
    BEGIN
      CATEGORIA = D_CATEGORIA;
      GRUPO = D_GRUPO;
      MODALIDADE = D_MODALIDADE;
      ELEMENTO = D_ELEMENTO;
      DESDOBRO = COALESCE(D_DESDOBRO, '00');
    END
    ELSE
    BEGIN
      CATEGORIA = SUBSTRING(COD FROM 1 FOR 1);
      GRUPO = SUBSTRING(COD FROM 3 FOR 1);
      MODALIDADE = SUBSTRING(COD FROM 5 FOR 2);
      ELEMENTO = SUBSTRING(COD FROM 8 FOR 2);
      DESDOBRO = COALESCE(NULLIF(SUBSTRING(COD FROM 11 FOR 2), ''), '00');
    END

    SELECT COALESCE(SUM(X.VADEM), 0)
      FROM DESPES X
     WHERE X.PKEMPA = :PKEMP
       AND X.PKEMP <> :PKEMP
       AND (X.VADEM < 0 OR X.REFORCO = 'S')
       AND X.DATAE <= :DATA
      INTO :AJUSTES;
    VADEM = VADEM + AJUSTES;

    SELECT COALESCE(SUM(L.VADEM), 0)
      FROM VIEWLIQ L
     WHERE L.PKEMP = :PKEMP
       AND L.DATAE <= :DATA
      INTO :VALIQ;

    SELECT COALESCE(SUM(P.VAPAG), 0)
      FROM VIEWVAPAG P
     WHERE (P.PKEMP = :PKEMP
            OR P.PKEMP IN (SELECT X.PKEMP FROM DESPES X
                            WHERE X.PKEMPA = :PKEMP AND X.PKEMP <> :PKEMP))
       AND P.DTPAG <= :DATA
      INTO :VAPAG;
    -- what was paid was liquidated (payments booked on the commitment itself)
    IF (VAPAG > VALIQ) THEN
      VALIQ = VAPAG;
    SUSPEND;
  END
END^

-- Health spending in the period: I tax revenue and constitutional transfers,
-- II expenditure liquidated in function 10 by sub-function, III the
-- computation. OBATUAL is the minimum to apply (15% of the revenue) and PERCE
-- the percentage applied.
CREATE PROCEDURE SAUDE_MS (INICIO DATE, FIM DATE)
RETURNS (
  GRUPO   INTEGER,
  NGRUPO  VARCHAR(10),
  DADOS   VARCHAR(100),
  CODIGO  VARCHAR(20),
  NOME    VARCHAR(100),
  ATUAL   NUMERIC(14,2),
  OBATUAL NUMERIC(14,2),
  PERCE   NUMERIC(14,2))
AS
DECLARE VARIABLE BASE NUMERIC(14,2);
DECLARE VARIABLE APLICADO NUMERIC(14,2);
BEGIN
  SELECT COALESCE(SUM(L.VAREC), 0)
    FROM RECEIT L
   INNER JOIN RECDIS R ON R.FICHA = L.FICHA
   WHERE R.EXTRA = 'N'
     AND (R.CODRE LIKE '111%' OR R.CODRE LIKE '1721.01%' OR R.CODRE LIKE '1721.36%'
          OR R.CODRE LIKE '1722.01%')
     AND L.DTLAN BETWEEN :INICIO AND :FIM
    INTO :BASE;
  SELECT COALESCE(SUM(L.VADEM), 0)
    FROM VIEWLIQ L
   INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
   INNER JOIN DESDIS D ON D.FICHA = E.FICHA
   WHERE D.EXTRA = 'N'
     AND D.FUNCAO = '10'
     AND L.DATAE BETWEEN :INICIO AND :FIM
    INTO :APLICADO;
  OBATUAL = CAST(BASE * 15 / 100 AS NUMERIC(14,2));
  IF (BASE <> 0) THEN
    PERCE = CAST(APLICADO * 100 / BASE AS NUMERIC(14,2));
  ELSE
    PERCE = 0;

  GRUPO = 1;
  NGRUPO = 'I';
  DADOS = 'RECEITA DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS';
  FOR SELECT R.CODRE, MAX(T.NOMRE), SUM(L.VAREC)
        FROM RECEIT L
       INNER JOIN RECDIS R ON R.FICHA = L.FICHA
        LEFT JOIN RECTAB T ON T.CODRE = R.CODRE
       WHERE R.EXTRA = 'N'
         AND (R.CODRE LIKE '111%' OR R.CODRE LIKE '1721.01%' OR R.CODRE LIKE '1721.36%'
              OR R.CODRE LIKE '1722.01%')
         AND L.DTLAN BETWEEN :INICIO AND :FIM
       GROUP BY R.CODRE
       ORDER BY R.CODRE
        INTO :CODIGO, :NOME, :ATUAL
  DO
    SUSPEND;

  GRUPO = 2;
  NGRUPO = 'II';
  DADOS = 'DESPESA LIQUIDADA COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE';
  FOR SELECT D.FUNCAO || '.' || D.SUBFUNCAO, MAX(S.NOME), SUM(L.VADEM)
        FROM VIEWLIQ L
       INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
       INNER JOIN DESDIS D ON D.FICHA = E.FICHA
        LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = D.SUBFUNCAO
       WHERE D.EXTRA = 'N'
         AND D.FUNCAO = '10'
         AND L.DATAE BETWEEN :INICIO AND :FIM
       GROUP BY D.FUNCAO, D.SUBFUNCAO
       ORDER BY D.FUNCAO, D.SUBFUNCAO
        INTO :CODIGO, :NOME, :ATUAL
  DO
    SUSPEND;

  GRUPO = 3;
  NGRUPO = 'III';
  DADOS = 'APURAÇÃO DA APLICAÇÃO MÍNIMA';
  CODIGO = '1';
  NOME = 'RECEITA BASE DE CÁLCULO';
  ATUAL = BASE;
  SUSPEND;
  CODIGO = '2';
  NOME = 'VALOR MÍNIMO A APLICAR (15%)';
  ATUAL = OBATUAL;
  SUSPEND;
  CODIGO = '3';
  NOME = 'TOTAL APLICADO';
  ATUAL = APLICADO;
  SUSPEND;
  CODIGO = '4';
  NOME = 'PERCENTUAL APLICADO';
  ATUAL = PERCE;
  SUSPEND;
END^

-- Education spending in the period: I tax revenue and constitutional
-- transfers, II expenditure liquidated in function 12 by sub-function, III
-- the computation. OBATUAL is the minimum to apply (25% of the revenue) and
-- PERCE the percentage applied.
CREATE PROCEDURE ENSINO_MS (INICIO DATE, FIM DATE)
RETURNS (
  GRUPO   INTEGER,
  NGRUPO  VARCHAR(10),
  DADOS   VARCHAR(100),
  CODIGO  VARCHAR(20),
  NOME    VARCHAR(100),
  ATUAL   NUMERIC(14,2),
  OBATUAL NUMERIC(14,2),
  PERCE   NUMERIC(14,2))
AS
DECLARE VARIABLE BASE NUMERIC(14,2);
DECLARE VARIABLE APLICADO NUMERIC(14,2);
BEGIN
  SELECT COALESCE(SUM(L.VAREC), 0)
    FROM RECEIT L
   INNER JOIN RECDIS R ON R.FICHA = L.FICHA
   WHERE R.EXTRA = 'N'
     AND (R.CODRE LIKE '111%' OR R.CODRE LIKE '1721.01%' OR R.CODRE LIKE '1721.36%'
          OR R.CODRE LIKE '1722.01%')
     AND L.DTLAN BETWEEN :INICIO AND :FIM
    INTO :BASE;
  SELECT COALESCE(SUM(L.VADEM), 0)
    FROM VIEWLIQ L
   INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
   INNER JOIN DESDIS D ON D.FICHA = E.FICHA
   WHERE D.EXTRA = 'N'
     AND D.FUNCAO = '12'
     AND L.DATAE BETWEEN :INICIO AND :FIM
    INTO :APLICADO;
  OBATUAL = CAST(BASE * 25 / 100 AS NUMERIC(14,2));
  IF (BASE <> 0) THEN
    PERCE = CAST(APLICADO * 100 / BASE AS NUMERIC(14,2));
  ELSE
    PERCE = 0;

  GRUPO = 1;
  NGRUPO = 'I';
  DADOS = 'RECEITA DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS';
  FOR SELECT R.CODRE, MAX(T.NOMRE), SUM(L.VAREC)
        FROM RECEIT L
       INNER JOIN RECDIS R ON R.FICHA = L.FICHA
        LEFT JOIN RECTAB T ON T.CODRE = R.CODRE
       WHERE R.EXTRA = 'N'
         AND (R.CODRE LIKE '111%' OR R.CODRE LIKE '1721.01%' OR R.CODRE LIKE '1721.36%'
              OR R.CODRE LIKE '1722.01%')
         AND L.DTLAN BETWEEN :INICIO AND :FIM
       GROUP BY R.CODRE
       ORDER BY R.CODRE
        INTO :CODIGO, :NOME, :ATUAL
  DO
    SUSPEND;

  GRUPO = 2;
  NGRUPO = 'II';
  DADOS = 'DESPESA LIQUIDADA COM MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO';
  FOR SELECT D.FUNCAO || '.' || D.SUBFUNCAO, MAX(S.NOME), SUM(L.VADEM)
        FROM VIEWLIQ L
       INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
       INNER JOIN DESDIS D ON D.FICHA = E.FICHA
        LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = D.SUBFUNCAO
       WHERE D.EXTRA = 'N'
         AND D.FUNCAO = '12'
         AND L.DATAE BETWEEN :INICIO AND :FIM
       GROUP BY D.FUNCAO, D.SUBFUNCAO
       ORDER BY D.FUNCAO, D.SUBFUNCAO
        INTO :CODIGO, :NOME, :ATUAL
  DO
    SUSPEND;

  GRUPO = 3;
  NGRUPO = 'III';
  DADOS = 'APURAÇÃO DA APLICAÇÃO MÍNIMA';
  CODIGO = '1';
  NOME = 'RECEITA BASE DE CÁLCULO';
  ATUAL = BASE;
  SUSPEND;
  CODIGO = '2';
  NOME = 'VALOR MÍNIMO A APLICAR (25%)';
  ATUAL = OBATUAL;
  SUSPEND;
  CODIGO = '3';
  NOME = 'TOTAL APLICADO';
  ATUAL = APLICADO;
  SUSPEND;
  CODIGO = '4';
  NOME = 'PERCENTUAL APLICADO';
  ATUAL = PERCE;
  SUSPEND;
END^

-- Use of the education fund (FUNDEB) in the period: I transfers received from
-- the fund, II expenditure liquidated on the fund's fichas (TIPO with 'FM'),
-- teachers' pay (category 3.1) apart from the rest, III percentages. Amount
-- lines have names starting with three blanks and 5; percentage lines with
-- the numbers that follow.
CREATE PROCEDURE FUNDEF_MS (INICIO DATE, FIM DATE)
RETURNS (
  GRUPO  INTEGER,
  NGRUPO VARCHAR(10),
  DADOS  VARCHAR(100),
  CODIGO VARCHAR(20),
  NOME   VARCHAR(100),
  ATUAL  NUMERIC(14,2))
AS
DECLARE VARIABLE RECEITA NUMERIC(14,2);
DECLARE VARIABLE MAGISTERIO NUMERIC(14,2);
DECLARE VARIABLE OUTRAS NUMERIC(14,2);
BEGIN
  SELECT COALESCE(SUM(L.VAREC), 0)
    FROM RECEIT L
   INNER JOIN RECDIS R ON R.FICHA = L.FICHA
   WHERE R.EXTRA = 'N'
     AND R.CODRE LIKE '1724%'
     AND L.DTLAN BETWEEN :INICIO AND :FIM
    INTO :RECEITA;
  SELECT COALESCE(SUM(CASE WHEN D.CATEC LIKE '3.1%' THEN L.VADEM ELSE 0 END), 0),
         COALESCE(SUM(CASE WHEN D.CATEC LIKE '3.1%' THEN 0 ELSE L.VADEM END), 0)
    FROM VIEWLIQ L
   INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
   INNER JOIN DESDIS D ON D.FICHA = E.FICHA
   WHERE D.EXTRA = 'N'
     AND D.FUNCAO = '12'
     AND UPPER(D.TIPO) CONTAINING 'FM'
     AND L.DATAE BETWEEN :INICIO AND :FIM
    INTO :MAGISTERIO, :OUTRAS;

  GRUPO = 1;
  NGRUPO = 'I';
  DADOS = 'RECURSOS RECEBIDOS DO FUNDEB';
  CODIGO = '5.1';
  NOME = '   5.1 - TRANSFERÊNCIAS RECEBIDAS DO FUNDEB';
  ATUAL = RECEITA;
  SUSPEND;

  GRUPO = 2;
  NGRUPO = 'II';
  DADOS = 'DESPESAS LIQUIDADAS COM RECURSOS DO FUNDEB';
  CODIGO = '5.2';
  NOME = '   5.2 - REMUNERAÇÃO DOS PROFISSIONAIS DO MAGISTÉRIO';
  ATUAL = MAGISTERIO;
  SUSPEND;
  CODIGO = '5.3';
  NOME = '   5.3 - OUTRAS DESPESAS DO FUNDEB';
  ATUAL = OUTRAS;
  SUSPEND;

  GRUPO = 3;
  NGRUPO = 'III';
  DADOS = 'INDICADORES';
  CODIGO = '6';
  NOME = '   6 - APLICADO NA REMUNERAÇÃO DO MAGISTÉRIO (MÍNIMO 60)';
  IF (RECEITA <> 0) THEN
    ATUAL = CAST(MAGISTERIO * 100 / RECEITA AS NUMERIC(14,2));
  ELSE
    ATUAL = 0;
  SUSPEND;
  CODIGO = '7';
  NOME = '   7 - APLICADO EM OUTRAS DESPESAS DO FUNDEB';
  IF (RECEITA <> 0) THEN
    ATUAL = CAST(OUTRAS * 100 / RECEITA AS NUMERIC(14,2));
  ELSE
    ATUAL = 0;
  SUSPEND;
  CODIGO = '8';
  NOME = '   8 - TOTAL APLICADO DOS RECURSOS DO FUNDEB';
  IF (RECEITA <> 0) THEN
    ATUAL = CAST((MAGISTERIO + OUTRAS) * 100 / RECEITA AS NUMERIC(14,2));
  ELSE
    ATUAL = 0;
  SUSPEND;
END^

-- Bank reconciliation at a date, per bank account: group 1 the book balance
-- (treasury movements up to the date), group 5 the reconciled statement
-- balance. With no items pending reconciliation both are equal.
CREATE PROCEDURE CONCILIA (DATA DATE)
RETURNS (
  GRUPO      INTEGER,
  CONTA      VARCHAR(12),
  SALDOBANCO NUMERIC(14,2))
AS
BEGIN
  FOR SELECT A.CONTA, COALESCE(SUM(O.CREDI), 0) - COALESCE(SUM(O.DEBIT), 0)
        FROM DESCON A
        LEFT JOIN ORDCAI O ON O.CONTA = A.CONTA AND O.DTLAN <= :DATA
       WHERE A.BALCO NOT LIKE '3111%'
       GROUP BY A.CONTA
       ORDER BY A.CONTA
        INTO :CONTA, :SALDOBANCO
  DO
  BEGIN
    GRUPO = 1;
    SUSPEND;
    GRUPO = 5;
    SUSPEND;
  END
END^

SET TERM ; ^

-- ===================================================================
-- Maintenance lock
-- ===================================================================
-- With CADCLI.BLOQBANCO = 'S' the court-code tables and the registries kept
-- by this module refuse writes; who locked the database and the message left
-- are in CADCLI.BLOQNOME and CADCLI.BLOQMSG.

SET TERM ^ ;

CREATE TRIGGER TABEMPRESA_BLOQ FOR TABEMPRESA
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TABORGAO_BLOQ FOR TABORGAO
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER RECDIS_BLOQ FOR RECDIS
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER EXTRA_BLOQ FOR EXTRA
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TABCATEC_BLOQ FOR TABCATEC
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TABCATEGORIA_BLOQ FOR TABCATEGORIA
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TABGRUPO_BLOQ FOR TABGRUPO
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TABMODALIDADE_BLOQ FOR TABMODALIDADE
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TABELEMENTO_BLOQ FOR TABELEMENTO
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER LOG_PRESTACAO_CONTAS_BLOQ FOR LOG_PRESTACAO_CONTAS
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER RESPONSAVEIS_BLOQ FOR RESPONSAVEIS
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TCEMS_TIPOEXTRA_BLOQ FOR TCEMS_TIPOEXTRA
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TCMCE_DIARIA_BLOQ FOR TCMCE_DIARIA
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TCEMT_ANX_VII_BLOQ FOR TCEMT_ANX_VII
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TCEMT_ANX_VIII_BLOQ FOR TCEMT_ANX_VIII
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TCEMT_ANX_XXIV_BLOQ FOR TCEMT_ANX_XXIV
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TCEMT_ANX_XXV_BLOQ FOR TCEMT_ANX_XXV
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TCEMT_ANX_XXIX_BLOQ FOR TCEMT_ANX_XXIX
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TCEMT_ANX_XXX_BLOQ FOR TCEMT_ANX_XXX
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TCEMS_ANX_XXXI_BLOQ FOR TCEMS_ANX_XXXI
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TCEMT_ANX_XXXII_BLOQ FOR TCEMT_ANX_XXXII
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TCEMT_ANX_XXXIII_BLOQ FOR TCEMT_ANX_XXXIII
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

CREATE TRIGGER TCEMT_ANX_XXXIV_BLOQ FOR TCEMT_ANX_XXXIV
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
  IF (EXISTS(SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
    EXCEPTION BANCO_BLOQUEADO;
END^

SET TERM ; ^
