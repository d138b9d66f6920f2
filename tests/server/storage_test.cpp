#include <string>

#include <gtest/gtest.h>

#include "backend_fixture.h"
#include "server/storage/accounts.h"
#include "server/storage/database.h"

namespace server {
namespace {

/// Adds accounts with records of some size, in one transaction.
void Grow(Database& db, int accounts) {
    Transaction transaction(db);
    for (int account = 0; account < accounts; ++account)
        db.Run("INSERT INTO records VALUES (?, ?)", {CreateAccount(db), std::string(4000, 'r')});
    transaction.Commit();
}

bool CacheHoldsTheFile(Database& db) {
    return db.Integer("PRAGMA cache_size") >= db.Integer("PRAGMA page_count");
}

TEST(Database, ThePageCacheHoldsTheWholeFileAsItGrows) {
    const TemporaryFolder folder;
    {
        Database db(folder.path / "backend.db");
        Grow(db, 1000);
        EXPECT_TRUE(CacheHoldsTheFile(db));
        Grow(db, 1000);
        EXPECT_TRUE(CacheHoldsTheFile(db));
    }
    Database db(folder.path / "backend.db");
    EXPECT_GT(db.Integer("PRAGMA page_count"), 2000);
    EXPECT_TRUE(CacheHoldsTheFile(db));
}

}  // namespace
}  // namespace server
