// Exits 77 (skipped) with the reason when the end-to-end tests cannot run here; under CI=true a
// missing prerequisite fails instead.
'use strict';

const { skipReason } = require('./desktop');

try {
  const why = skipReason();
  if (why) {
    console.log(`skipped: ${why}`);
    process.exit(77);
  }
} catch (error) {
  console.error(error.message);
  process.exit(1);
}
