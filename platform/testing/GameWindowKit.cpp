#include "platform/testing/GameWindowKit.h"
#include "platform/Notices.h"
#include "platform/Settings.h"
#include "platform/testing/TestSupport.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/reg/Reg.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include "shell/topten/TopTen.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace edu::test {

void GameTest::UseSuiteFolder(const QString &section) {
  SaveSetting(QStringLiteral("_share"), section, QStringLiteral("path"), SuiteDir() + "/_share/" + section);
}

void GameTest::SetUp() {
  ClearSettings();
  ForgetNotices();
  ForgetPlayerAnswers();
  UseSuiteFolder(QStringLiteral("phone"));
  NoSound = false;
  ResetCtrlState();
  SetEndProgramHook([] {});
  SetMsgBoxHook([this](const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) {
    messages.push_back({text, title, buttons, icon});
    return reply;
  });
  answers.on<RegForm>([this](RegForm *reg) {
    ++questionnaires;
    reg->cmdOK->click();
  });
  answers.on<TopTenWindow>([this](TopTenWindow *table) {
    ++tables;
    for (QLineEdit *name : table->txtName)
      if (!name->isReadOnly()) name->setText(playerName);
    QTest::mouseClick(table->imgOk, Qt::LeftButton);
  });
  answers.on<HelpWindow>([this](HelpWindow *help) {
    ++helps;
    help->cmdOk->click();
  });
}

void GameTest::TearDown() {
  UnloadMusic();
  SetMsgBoxHook({});
  SetEndProgramHook({});
  NoSound = false;
}

} // namespace edu::test
