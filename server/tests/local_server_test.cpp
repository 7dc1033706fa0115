/*
 * Tests the server as a process that has to start, stop and cope with trouble: a port in use,
 * damaged files, forced faults, held requests and malformed input. Several tests destroy the
 * server, change its files in the fixture's folder and start it again. Those about held requests
 * run a client on a second thread, which is let go by Release or by the server's end.
 */
#include <httplib.h>

#include <QFile>
#include <future>
#include <thread>

#include "server/tests/served.h"

namespace server {
namespace {

using namespace std::chrono_literals;

class Serving : public Served {
 protected:
  // Sends the request on another thread and returns once the server holds one. A hold has to be
  // forced first, or the wait does not end. The future's destructor waits for the answer, so the
  // request must be released, or the server destroyed, before the future goes.
  std::future<Answer> StartHeld(const std::string& route, const Fields& form = {}) {
    auto answer = std::async(std::launch::async, [=, this] { return Api(route, form); });
    while (server->HeldCount() == 0) std::this_thread::yield();
    return answer;
  }
};

TEST_F(Serving, TimeAndRatesAreOpenToAll) {
  server->ShiftClock(24h);
  EXPECT_EQ(Send("GET api/timezone/Etc/UTC/").json["utc_datetime"], "2024-05-02T12:00:00.000000+00:00");
  EXPECT_EQ(Send("GET v2/exchange-rates?currency=BNB").Data()["rates"]["USD"], "600");
}

TEST_F(Serving, TakesAnotherPortWhenTheWantedOneIsInUse) {
  Options options = MakeOptions();
  // The first server is still running on its own database, so the second gets another file and
  // shares just the wanted port.
  options.database.replace_filename("second.db");
  options.port = server->Port();
  EXPECT_NE(LocalServer(options).Port(), options.port);
}

TEST_F(Serving, ADamagedDatabaseIsReportedAndLeftAlone) {
  // The server has to be gone before its file is overwritten. Unbuffered writing below puts the
  // damage on disk before Restart reads it.
  server.reset();
  QFile file(folder.filePath("server.db"));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
  const QByteArray sound = file.readAll();
  for (const QByteArray& damaged : {QByteArray(5000, 'x'), sound.left(sound.size() / 2)}) {
    file.resize(0);
    file.write(damaged);
    // The error has to name the file, and the bytes read afterwards show that the failed start
    // repaired or replaced nothing.
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("server.db")));
    file.seek(0);
    EXPECT_EQ(file.readAll(), damaged);
  }
}

TEST_F(Serving, SaysWhetherItFoundItsDatabaseOrMadeIt) {
  EXPECT_TRUE(server->HasMadeItsDatabase());
  Restart();
  EXPECT_FALSE(server->HasMadeItsDatabase());
  server.reset();
  QFile file(folder.filePath("server.db"));
  // A file of no bytes counts as no database: a new one is made, where a file of damaged bytes is
  // refused.
  ASSERT_TRUE(file.resize(0));
  Restart();
  EXPECT_TRUE(server->HasMadeItsDatabase()) << "emptied";
  server.reset();
  ASSERT_TRUE(file.remove());
  Restart();
  EXPECT_TRUE(server->HasMadeItsDatabase()) << "removed";
}

TEST_F(Serving, ADamagedKeyIsReplacedAndTheNewOneKept) {
  QFile key(folder.filePath("server.pem"));
  // Opening for writing alone empties the file, which is the damage that the first run meets.
  ASSERT_TRUE(key.open(QIODevice::WriteOnly));
  key.close();
  Options options = MakeOptions();
  options.key_file.clear();
  options.durable = true;
  std::vector<Json> keys;
  for (int run = 0; run < 2; ++run) {
    // Destroyed first, because make_unique would otherwise start the new server while the old one
    // still runs. The second run must show the first run's public key, so the replacement has to
    // be on disk by then.
    server.reset();
    server = std::make_unique<LocalServer>(options);
    keys.push_back(SignIn()["public_rsa_key"]);
  }
  EXPECT_EQ(keys[0], keys[1]);
  EXPECT_FALSE(key.permissions() & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Serving, ForcedFaultsArePlayedInOrderAndChangeNothing) {
  SignIn();
  const std::string claim = "POST player/welcome_prize";
  // The faults are used up in the order they were forced: two refusals, one cut and one garbled
  // answer. The three spellings of the route all match the same claim, and the wallet request in
  // between uses up none.
  server->Force(claim, Fault::Refuse(503, 500), 2);
  server->Force("player/welcome_prize", Fault::CutOff());
  server->Force("/api/v1/player/welcome_prize", Fault::Garble());
  EXPECT_EQ(Api("GET wallet/").status, 200);
  EXPECT_EQ(Api(claim).status, 500);
  EXPECT_EQ(Api(claim).Code(), 503);
  EXPECT_EQ(Api(claim).status, 0);
  EXPECT_TRUE(Api(claim).json.is_null());
  // At 1 each request meets a fault, so none of the 20 may bring a wallet. With the 4 before and
  // the one after, the log comes to 25.
  server->SetRandomFaults(1);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(Api(claim).json.contains("/data/wallet"_json_pointer));
  server->ClearFaults();
  EXPECT_EQ(Api(claim).Code(), 200);
  EXPECT_EQ(server->Requests(claim).size(), 25U);
}

TEST_F(Serving, AHeldRequestBlocksNoOther) {
  SignIn();
  server->Force("player/welcome_prize", Fault::Hold());
  auto claim = StartHeld("POST player/welcome_prize");
  // The claim was caught before it was carried out, so the wallet is still empty while it waits.
  EXPECT_EQ(Api("GET wallet/").Data()["soft_dollar"], 0);
  server->Release();
  EXPECT_EQ(server->HeldCount(), 0);
  EXPECT_EQ(claim.get().status, 200);

  server->Force("wallet/", Fault::HoldAnswer());
  auto stale = StartHeld("GET wallet/");
  // The answer was made before this change and is merely kept back, so it still tells of 0.5 when
  // it leaves.
  server->SetWallet({});
  server->Release("wallet/");
  EXPECT_EQ(stale.get().Data()["soft_dollar"], 0.5);
}

TEST_F(Serving, StopsAtOnceDespiteIdleAndHeldConnections) {
  SignIn();
  httplib::Client idle("127.0.0.1", server->Port());
  idle.set_keep_alive(true);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(idle.Get("/api/timezone/Etc/UTC/"));
  server->Force("wallet/", Fault::Hold());
  auto held = StartHeld("GET wallet/");
  const auto began = std::chrono::steady_clock::now();
  // Must let go of the open idle connection and of the held request. The time is taken from the
  // real clock, as the fixture's own stands still.
  server.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
}

TEST_F(Serving, MalformedRequestsAreRefused) {
  SignIn();
  EXPECT_EQ(Send("GET " + std::string(8000, 'a')).status, 404);
  EXPECT_EQ(Send("GET %ff%fe").status, 404);
  EXPECT_EQ(Send("POST oauth/token").status, 400);
  EXPECT_EQ(Api("PUT player/link/google/", {{"email", "\xff@example.com"}}).status, 400);
  EXPECT_EQ(Api("PUT player/link/firebase_id", {{"firebase_app_instance_id", std::string(2'000'000, 'a')}}).status,
            413);
  // After all these refusals the server still has to answer an ordinary request.
  EXPECT_EQ(Api("GET wallet/").status, 200);
}

}  // namespace
}  // namespace server
