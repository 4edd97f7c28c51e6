#include "support/career_db.h"

#include "app/sqliter.h"
#include "game/career/career_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::TestCareer;

constexpr int kBatch = 3000;

// The child: opens the career as the game does and writes batches for ever,
// each batch one transaction that inserts kBatch rows tagged n and records n
// in gamedata. Reports each commit on the pipe.
[[noreturn]] void writeForever(int out)
{
    if (LoadGame() != 1) _exit(2);
    db.Query("CREATE TABLE IF NOT EXISTS crashrows (id INTEGER PRIMARY KEY, batch INTEGER, filler TEXT);");
    const std::string filler(200, 'f');
    for (int n = 1;; ++n) {
        db.Query("BEGIN;");
        db.Execute("UPDATE gamedata SET spare1 = ? WHERE id = 1", n);
        TStatement st = db.Prepare("INSERT INTO crashrows (batch, filler) VALUES (?, ?)");
        for (int i = 0; i < kBatch; ++i) {
            st.Reset();
            st.BindAll(n, filler);
            st.Step();
        }
        st.Finalize();
        db.Query("COMMIT;");
        const char c = 'c';
        if (write(out, &c, 1) != 1) _exit(3);
    }
}

TEST(CareerCrash, AKilledWriterLeavesASoundCareer)
{
    TestCareer career;
    ASSERT_TRUE(career.Create());
    db.Close();

    for (int round = 0; round < 3; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            dbGame = "TestCareer";
            writeForever(fds[1]);
        }
        close(fds[1]);
        // Let a few batches commit, then kill it at some point inside the next.
        char c;
        for (int i = 0; i < 2 + round; ++i) ASSERT_EQ(read(fds[0], &c, 1), 1);
        usleep(2000 + 7000 * round);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        dbGame = "TestCareer";
        ASSERT_EQ(LoadGame(), 1) << "round " << round;
        EXPECT_EQ(CheckDatabaseIntegrity(), "");
        // Either the old or the new state: every committed batch whole, none
        // half-written, and gamedata agrees with the rows.
        int last = 0;
        {
            TStatement st = db.Prepare("SELECT batch, count(*) FROM crashrows GROUP BY batch");
            while (st.Next()) {
                EXPECT_EQ(st.Int(1), kBatch) << "batch " << st.Int(0);
                last = std::max(last, st.Int(0));
            }
            TStatement g = db.Prepare("SELECT spare1 FROM gamedata WHERE id = 1");
            ASSERT_TRUE(g.Next());
            EXPECT_EQ(g.Int(0), last);
        }
        EXPECT_GE(last, 2 + round);
        ASSERT_EQ(db.Execute("DROP TABLE crashrows"), SQLITE_OK);
        db.Close();
    }
}

} // namespace
