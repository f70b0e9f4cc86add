/*
 * Drives the schedule page with key events and clicks and checks its list of times, count label,
 * time field and messages, and the settings file it may rewrite when it is left. The list is
 * usually filled directly, past the page's own rules, and the action under test then runs on it.
 * Controls start disabled, so tests that type or click enable them first. Message boxes are
 * recorded by the ModalAnswerer as title and text joined by "|", and a test that needs a certain
 * button queues it before the box opens.
 */
#include "schedule/TframeHorarios.h"
#include "ArquivoConfiguracao.h"
#include "platform/FlatImageButton.h"
#include "support/ModalAnswerer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QString tituloFormato = "Você informou um formato inválido de hora!";
const QString tituloRepetido = "O horário informado já existe na lista!";
const QString tituloIntervalo = "O intervalo de horário informado é inválido!";
const QString tituloLimite = "Não é possível adicionar outros horários à lista!";

class TframeHorariosTest : public ArquivoConfiguracao {
protected:
    void SetUp() override {
        ArquivoConfiguracao::SetUp();
        pagina.show();
    }

    // What the main window does when "Personalizado" is chosen.
    void habilitar() {
        // Simulated clicks and keys have no effect on a disabled control, so a test that skips
        // this would see nothing happen.
        for (QWidget* controle : std::initializer_list<QWidget*>{
                 pagina.edtHorario, pagina.lbxHorarios, pagina.btnAdicionar, pagina.btnLimpar,
                 pagina.btnRemover})
            controle->setEnabled(true);
    }

    // Types the value into the time field position by position; a blank is skipped over.
    void digitar(const QString& valor) {
        pagina.edtHorario->clear();
        // The field has fixed positions, so typing has to start from the first one.
        pagina.edtHorario->setCursorPosition(0);
        for (const QChar c : valor) {
            // The colon belongs to the field and is not typed: "08:30" is sent as the keys 0, 8, 3
            // and 0.
            if (c == ':')
                continue;
            // Moving right leaves the position blank, so " 8:30" is sent as Right, 8, 3, 0.
            if (c == ' ')
                QTest::keyClick(pagina.edtHorario, Qt::Key_Right);
            else
                QTest::keyClicks(pagina.edtHorario, QString(c));
        }
    }

    // Bypasses the add button and with it the checks for format, repetition, spacing and limit,
    // which lets a case start from entries such as "xx".
    void listar(const QStringList& horarios) {
        pagina.lbxHorarios->clear();
        pagina.lbxHorarios->addItems(horarios);
    }

    // Read in row order, so comparisons with the result check the order as well as the contents.
    QStringList listados() const {
        QStringList horarios;
        for (int i = 0; i < pagina.lbxHorarios->count(); ++i)
            horarios << pagina.lbxHorarios->item(i)->text();
        return horarios;
    }

    TframeHorarios pagina;
    ModalAnswerer respostas;
};

TEST_F(TframeHorariosTest, StartsWithTheScheduleControlsDisabled) {
    EXPECT_EQ(pagina.size(), QSize(725, 233));
    const QStringList itens = {"30 Minutos", "01 Hora",  "02 Horas",
                               "03 Horas",   "04 Horas", "Personalizado"};
    ASSERT_EQ(pagina.cbxIntervalo->count(), itens.size());
    for (int i = 0; i < itens.size(); ++i)
        EXPECT_EQ(pagina.cbxIntervalo->itemText(i), itens[i]);
    // No interval is chosen until the settings or the user choose one.
    EXPECT_EQ(pagina.cbxIntervalo->currentIndex(), -1);
    EXPECT_TRUE(pagina.cbxIntervalo->isEnabled());
    for (QWidget* controle :
         std::initializer_list<QWidget*>{pagina.edtHorario, pagina.lbxHorarios, pagina.btnAdicionar,
                                         pagina.btnLimpar, pagina.btnRemover})
        EXPECT_FALSE(controle->isEnabled()) << controle->objectName().toStdString();
    EXPECT_EQ(pagina.lbxHorarios->count(), 0);
    EXPECT_EQ(pagina.lbxHorarios->selectionMode(), QAbstractItemView::SingleSelection);
    // Entries stay in the order they were added, as the case with 23:55 followed by 00:05 relies
    // on.
    EXPECT_FALSE(pagina.lbxHorarios->isSortingEnabled());
    // An empty field still gives five characters, with a blank for each digit around the colon.
    EXPECT_EQ(pagina.ValorHorario(), "  :  ");
    EXPECT_EQ(pagina.lblContagem->text(), "0");
    EXPECT_NE(pagina.findChild<QWidget*>("imgFrameHorarios"), nullptr);
}

TEST_F(TframeHorariosTest, ShowsItsTextsAndHints) {
    const std::pair<const char*, const char*> textos[] = {
        {"lblCabecalho", "Indique os horários ou intervalos em que deseja receber notificações."},
        {"lblNotificar", "Você receberá notificações no horário que determinar,\na partir do "
                         "momento em que clicar no botão Salvar"},
        {"lblNotificarCada", "Notificar a cada"},
        {"Label2", "Digite um horário"},
        {"lblHorarios", "Você pode inserir no máximo 12 horários. já existe(m)"},
        {"Label1", "horário(s) cadastrado(s)"},
    };
    for (const auto& [nome, texto] : textos) {
        // Labels are found by object name, so renaming one in the page breaks this test.
        const auto* rotulo = pagina.findChild<QLabel*>(nome);
        ASSERT_NE(rotulo, nullptr) << nome;
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(texto)) << nome;
    }
    EXPECT_TRUE(pagina.findChild<QLabel*>("lblCabecalho")->font().italic());
    const std::pair<QWidget*, const char*> dicas[] = {
        {pagina.cbxIntervalo, "Intervalo em que você deseja receber avisos"},
        {pagina.edtHorario, "Digite o horário em que deseja receber avisos"},
        {pagina.lbxHorarios, "Lista dos horários que você cadastrou"},
        {pagina.btnAdicionar, "Adicionar o horário à lista"},
        {pagina.btnLimpar, "Apagar todos os horários da lista"},
        {pagina.btnRemover, "Excluir o horário selecionado"},
    };
    for (const auto& [controle, dica] : dicas)
        EXPECT_EQ(controle->toolTip(), QString::fromUtf8(dica));
}

TEST_F(TframeHorariosTest, TheFieldValueKeepsBlanksInUnfilledPositions) {
    habilitar();
    digitar("0830");
    EXPECT_EQ(pagina.ValorHorario(), "08:30");
    // Backspace at position 1 blanks the first digit without shifting the rest, so "08:30" becomes
    // " 8:30".
    pagina.edtHorario->setCursorPosition(1);
    QTest::keyClick(pagina.edtHorario, Qt::Key_Backspace);
    EXPECT_EQ(pagina.ValorHorario(), " 8:30");
    digitar("1");
    EXPECT_EQ(pagina.ValorHorario(), "1 :  ");
    // Letters are not accepted at a digit's position, so the field stays blank.
    digitar("ab");
    EXPECT_EQ(pagina.ValorHorario(), "  :  ");
}

TEST_F(TframeHorariosTest, AddsByTheRules) {
    // Full hours from 00:00 to 11:00. The 18:00 tried against them is neither repeated nor too
    // close, so only the limit can refuse it.
    QStringList doze;
    for (int hora = 0; hora < 12; ++hora)
        doze << QString("%1:00").arg(hora, 2, 10, QChar('0'));
    struct Caso {
        const char* nome;
        QStringList antes;
        QString valor;
        QString titulo; // empty: no message
        QStringList depois;
        QString campoDepois;
    };
    // A single blank digit counts as zero (" 8:30" is added as 08:30), but blank minutes are a
    // format error. 08:00 against itself also breaks the spacing rule, so its title shows that
    // repetition is checked first. Ten minutes apart is refused and exactly fifteen accepted.
    // Spacing is not measured across midnight: 23:55 and 00:05 are ten minutes apart on the clock,
    // yet both stay. The field is cleared except when the list is full or holds an entry that
    // cannot be read; the latter adds nothing and shows no message.
    const Caso casos[] = {
        {"empty field", {}, "  :  ", "", {}, "  :  "},
        {"hour 25", {}, "25:00", tituloFormato, {}, "  :  "},
        {"minute 60", {}, "12:60", tituloFormato, {}, "  :  "},
        {"half typed", {}, "08:  ", tituloFormato, {}, "  :  "},
        {"duplicate before spacing", {"08:00"}, "08:00", tituloRepetido, {"08:00"}, "  :  "},
        {"too close", {"08:00"}, "08:10", tituloIntervalo, {"08:00"}, "  :  "},
        {"fifteen apart", {"08:00"}, "08:15", "", {"08:00", "08:15"}, "  :  "},
        {"across midnight", {"23:55"}, "00:05", "", {"23:55", "00:05"}, "  :  "},
        {"blank hour digit", {}, " 8:30", "", {"08:30"}, "  :  "},
        {"blank minute digit", {"08:00"}, "09: 5", "", {"08:00", "09:05"}, "  :  "},
        {"thirteenth", doze, "18:00", tituloLimite, doze, "18:00"},
        {"unreadable entry", {"xx"}, "09:00", "", {"xx"}, "09:00"},
    };
    habilitar();
    for (const Caso& caso : casos) {
        listar(caso.antes);
        digitar(caso.valor);
        // Makes sure the keys produced the intended value before the click judges it.
        ASSERT_EQ(pagina.ValorHorario(), caso.valor) << caso.nome;
        // The answerer keeps the boxes of earlier cases, so only the titles after this position
        // belong to the current one.
        const qsizetype vistas = respostas.seen().size();
        pagina.btnAdicionar->click();
        const QStringList titulos = respostas.titles().mid(vistas);
        EXPECT_EQ(titulos, caso.titulo.isEmpty() ? QStringList() : QStringList{caso.titulo})
            << caso.nome;
        EXPECT_EQ(listados(), caso.depois) << caso.nome;
        EXPECT_EQ(pagina.ValorHorario(), caso.campoDepois) << caso.nome;
        // The label is compared only when a time was added. The list is filled without the page's
        // help, so after a refusal the label may still show an earlier case's count.
        if (caso.depois.size() > caso.antes.size()) {
            EXPECT_EQ(pagina.lblContagem->text(), QString::number(caso.depois.size())) << caso.nome;
        }
    }
}

TEST_F(TframeHorariosTest, TheRefusalsCarryTheirTexts) {
    habilitar();
    listar({"08:00"});
    const std::pair<QString, QString> esperados[] = {
        {"25:00", tituloFormato + "|Por favor, verifique se digitou corretamente o horário que "
                                  "deseja adicionar à lista."},
        {"08:00", tituloRepetido + "|Você terá de digitar um horário diferente."},
        {"08:05", tituloIntervalo + "|Você terá de digitar um horário com um intervalo de no "
                                    "mínimo 15 minutos."},
    };
    for (const auto& [valor, caixa] : esperados) {
        digitar(valor);
        pagina.btnAdicionar->click();
        EXPECT_EQ(respostas.seen().last(), caixa);
    }
    // Twelve entries fill the list, and 20:00 is far from all of them, so the refusal below is the
    // one for the limit.
    listar({"00:00", "01:00", "02:00", "03:00", "04:00", "05:00", "06:00", "07:00", "08:00",
            "09:00", "10:00", "11:00"});
    digitar("20:00");
    pagina.btnAdicionar->click();
    EXPECT_EQ(respostas.seen().last(),
              tituloLimite + "|Você pode cadastrar no máximo 12 itens. Se quiser adicionar um "
                             "horário diferente, terá de excluir algum outro.");
}

TEST_F(TframeHorariosTest, AnAcceptedTimeUpdatesTheCountAndKeepsTheFocusInTheField) {
    habilitar();
    pagina.activateWindow();
    // A widget has the focus only while its window is active, so the check at the end needs this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pagina));
    listar({"06:00"});
    digitar("07:00");
    pagina.btnAdicionar->click();
    EXPECT_EQ(pagina.lblContagem->text(), "2");
    EXPECT_TRUE(pagina.edtHorario->hasFocus());
}

TEST_F(TframeHorariosTest, EnterInTheFieldAdds) {
    habilitar();
    digitar("09:30");
    // Return and the keypad's Enter are different keys in Qt, so each is tried.
    QTest::keyClick(pagina.edtHorario, Qt::Key_Return);
    digitar("10:30");
    QTest::keyClick(pagina.edtHorario, Qt::Key_Enter);
    EXPECT_EQ(listados(), (QStringList{"09:30", "10:30"}));
}

TEST_F(TframeHorariosTest, RemovesTheSelectedEntryOnly) {
    habilitar();
    listar({"06:00", "07:00", "08:00"});
    // Set by hand because the list was filled directly; the first click must leave it at 3.
    pagina.lblContagem->setText("3");
    // Nothing is selected yet, so the click removes nothing.
    pagina.btnRemover->click();
    EXPECT_EQ(listados().size(), 3);
    EXPECT_EQ(pagina.lblContagem->text(), "3");

    pagina.lbxHorarios->setCurrentRow(1);
    pagina.btnRemover->click();
    EXPECT_EQ(listados(), (QStringList{"06:00", "08:00"}));
    EXPECT_EQ(pagina.lblContagem->text(), "2");
}

// Removal goes through the button alone; the key is sent with a row selected and the list focused,
// so neither can be why nothing happens.
TEST_F(TframeHorariosTest, TheDeleteKeyInTheListRemovesNothing) {
    habilitar();
    listar({"06:00", "07:00"});
    pagina.lbxHorarios->setCurrentRow(0);
    pagina.lbxHorarios->setFocus();
    QTest::keyClick(pagina.lbxHorarios, Qt::Key_Delete);
    EXPECT_EQ(listados().size(), 2);
}

TEST_F(TframeHorariosTest, ClearEmptiesListCountAndField) {
    habilitar();
    pagina.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pagina));
    listar({"06:00", "07:00"});
    digitar("12:00");
    pagina.btnLimpar->click();
    EXPECT_EQ(pagina.lbxHorarios->count(), 0);
    EXPECT_EQ(pagina.lblContagem->text(), "0");
    EXPECT_EQ(pagina.ValorHorario(), "  :  ");
    EXPECT_TRUE(pagina.edtHorario->hasFocus());
    // Clearing happens at once, with no box asking for confirmation.
    EXPECT_TRUE(respostas.seen().isEmpty());
}

TEST_F(TframeHorariosTest, OnlyTheUsersIntervalChoiceRaisesTheChange) {
    QSignalSpy mudancas(&pagina, &TframeHorarios::cbxIntervaloChange);
    // Changes made by code must stay silent, since loading stored settings into the page would
    // otherwise look like a choice by the user.
    pagina.cbxIntervalo->setCurrentIndex(5);
    pagina.cbxIntervalo->setCurrentText("01 Hora");
    EXPECT_EQ(mudancas.count(), 0);
    pagina.cbxIntervalo->setFocus();
    // Down moves from "01 Hora" to the next entry, "02 Horas", and is the one change here that
    // counts.
    QTest::keyClick(pagina.cbxIntervalo, Qt::Key_Down);
    EXPECT_EQ(pagina.cbxIntervalo->currentText(), "02 Horas");
    EXPECT_EQ(mudancas.count(), 1);
}

TEST(TframeHorariosFoco, EnteringThePageFromElsewhereRaisesTheChange) {
    QWidget janela;
    auto* fora = new QLineEdit(&janela);
    auto* pagina = new TframeHorarios(&janela);
    auto* disposicao = new QVBoxLayout(&janela);
    disposicao->addWidget(fora);
    disposicao->addWidget(pagina);
    // A disabled field cannot take the focus, and the page starts with this one disabled.
    pagina->edtHorario->setEnabled(true);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    // The focus starts outside the page and before the spy exists, so the first count comes from
    // entering the page alone.
    fora->setFocus();

    QSignalSpy mudancas(pagina, &TframeHorarios::cbxIntervaloChange);
    pagina->edtHorario->setFocus();
    EXPECT_EQ(mudancas.count(), 1);
    // Moving between two controls of the page is not an entry, so the count stays at 1; leaving
    // and coming back makes it 2.
    pagina->cbxIntervalo->setFocus();
    EXPECT_EQ(mudancas.count(), 1);
    fora->setFocus();
    pagina->cbxIntervalo->setFocus();
    EXPECT_EQ(mudancas.count(), 2);
}

class TframeHorariosSaida : public TframeHorariosTest {
protected:
    void SetUp() override {
        TframeHorariosTest::SetUp();
        // The file and the page are given the same interval and times, so whatever a test changes
        // afterwards is the only difference VerificarAlteracoes can find.
        guardar("[Horario]\r\nIntervalo=Personalizado\r\nHorario0=08:00\r\nHorario1=09:00\r\n");
        pagina.cbxIntervalo->setCurrentText("Personalizado");
        listar({"08:00", "09:00"});
    }
};

TEST_F(TframeHorariosSaida, AnUnchangedPageAsksNothing) {
    pagina.VerificarAlteracoes();
    EXPECT_TRUE(respostas.seen().isEmpty());
}

TEST_F(TframeHorariosSaida, SimRewritesTheTimesAndDropsRemovedKeys) {
    habilitar();
    pagina.lbxHorarios->setCurrentRow(0);
    pagina.btnRemover->click();
    // Queued first, because the box is modal and VerificarAlteracoes does not return until it is
    // answered.
    respostas.answer({"btnSim"});
    pagina.VerificarAlteracoes();
    EXPECT_EQ(respostas.titles(), QStringList{"Deseja salvar suas configurações?"});
    // The times are numbered again from 0: 09:00 moves from Horario1 to Horario0, and the leftover
    // Horario1 is deleted. Otherwise the old key would bring 09:00 back a second time.
    EXPECT_EQ(conteudo(), "[Horario]\r\nIntervalo=Personalizado\r\nHorario0=09:00\r\n");
}

TEST_F(TframeHorariosSaida, AChangedIntervalCountsAsAChange) {
    pagina.cbxIntervalo->setCurrentText("03 Horas");
    respostas.answer({"btnSim"});
    pagina.VerificarAlteracoes();
    EXPECT_EQ(respostas.seen().size(), 1);
    // Only the interval line changes; the listed times are kept in the file even though the
    // interval is no longer "Personalizado".
    EXPECT_EQ(conteudo(),
              "[Horario]\r\nIntervalo=03 Horas\r\nHorario0=08:00\r\nHorario1=09:00\r\n");
}

TEST_F(TframeHorariosSaida, NaoKeepsTheFileAndTheList) {
    listar({"08:00", "09:00", "10:00"});
    const std::string antes = conteudo();
    respostas.answer({"btnNao"});
    pagina.VerificarAlteracoes();
    EXPECT_EQ(respostas.seen().size(), 1);
    EXPECT_EQ(conteudo(), antes);
    // Refusing to save does not reload the page: the unsaved 10:00 stays in the list while the
    // file keeps its two times.
    EXPECT_EQ(listados(), (QStringList{"08:00", "09:00", "10:00"}));
}

} // namespace
