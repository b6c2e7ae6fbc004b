// The web edition's page in a real browser: Debian's chromium, headless,
// driven by puppeteer-core. A report opened through the file input shows the
// pages as the native zolmark-report --json has them; a refused file shows its
// message; a finding's row goes to its city. With --time, the time from file
// to pages of each further report given.
//   node tests/web/page_test.js PAGE-FOLDER NATIVE-ZOLMARK-REPORT [--time REPORT...]
// The browser: $ZM_CHROMIUM, or chromium on the PATH.
"use strict";

const { execFileSync, spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "../..");
const [pageFolder, nativeCli, ...rest] = process.argv.slice(2);
if (!pageFolder || !nativeCli) {
  console.error("usage: node tests/web/page_test.js PAGE-FOLDER NATIVE-ZOLMARK-REPORT [--time REPORT...]");
  process.exit(2);
}
const timed = rest[0] === "--time" ? rest.slice(1) : [];

function chromiumPath() {
  if (process.env.ZM_CHROMIUM) return process.env.ZM_CHROMIUM;
  const found = spawnSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).stdout.trim();
  if (!found) throw new Error("no chromium on the PATH (scripts/setup --web installs it) and no ZM_CHROMIUM");
  return found;
}

function native(args) {
  const run = spawnSync(path.resolve(nativeCli), args, { encoding: "utf8", cwd: os.tmpdir(), maxBuffer: 1 << 30 });
  return { out: run.stdout, err: run.stderr, status: run.status };
}

let failures = 0;
function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual), e = JSON.stringify(expected);
  if (a !== e) {
    failures++;
    console.error(`FAIL: ${what}\n  shown:    ${a.slice(0, 400)}\n  expected: ${e.slice(0, 400)}`);
  }
}

// A table as rows of cell texts, the Why? buttons left out.
async function tableRows(page, id) {
  return page.$eval("#" + id, (table) => Array.from(table.rows).map((tr) => Array.from(tr.cells).map((cell) =>
    Array.from(cell.childNodes).filter((n) => !(n.nodeName === "BUTTON" && n.classList.contains("why")))
      .map((n) => n.textContent).join(""))));
}

async function openReport(page, file) {
  // Cleared first: the same file chosen again is a change too.
  await page.evaluate(() => {
    delete document.body.dataset.loaded;
    document.getElementById("message").textContent = "";
    document.getElementById("report-file").value = "";
  });
  const input = await page.$("#report-file");
  await input.uploadFile(file);
  await page.waitForFunction(() => document.body.dataset.loaded || document.getElementById("message").textContent, { timeout: 120000 });
}

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "zm-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile];
  // The browser's sandbox does not start as root.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, userDataDir: profile });
  try {
    const page = await browser.newPage();
    const requests = [];
    page.on("request", (r) => { if (!r.url().startsWith("file:") && !r.url().startsWith("data:")) requests.push(r.url()); });
    page.on("pageerror", (e) => { failures++; console.error("FAIL: the page threw " + e.message); });
    page.on("console", (m) => { if (m.type() === "error") console.error("the page's console: " + m.text().slice(0, 300)); });
    await page.goto("file://" + path.resolve(pageFolder, "index.html"));
    await page.waitForFunction(() => document.body.dataset.ready === "yes", { timeout: 60000 });

    // The sample: every page as the native --json has it.
    const sample = path.join(root, "tests/data/golden/sample/report.txt");
    await openReport(page, sample);
    const turn = JSON.parse(native(["--json", sample]).out);
    expectEqual(await page.$eval("#caption", (e) => e.textContent), turn.caption, "the caption");
    for (const [label, text] of Object.entries(turn.labels)) {
      expectEqual(await page.$eval("#" + label, (e) => e.textContent), text, label);
    }
    for (const grid of ["StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4", "StringGrid5", "StringGrid6",
                        "StringGrid7", "StringGrid8"]) {
      expectEqual(await tableRows(page, grid), turn.grids[grid], grid);
    }
    expectEqual(await page.$eval("#Memo3", (e) => e.textContent), turn.memo3.map((l) => l.replace(/\s+$/, "")).join("\n"), "Memo3");
    for (let n = 0; n < turn.networks.length; n++) {
      await page.select("#ComboBox1", String(n));
      for (const grid of ["StringGrid6", "StringGrid7", "StringGrid8"]) {
        expectEqual(await tableRows(page, grid), turn.networks[n][grid], `${grid} of network ${turn.networks[n].name}`);
      }
    }

    // A finding's row goes to its city.
    const finding = turn.findings.find((f) => f.city);
    await page.click("#tab-check");
    const row = turn.findings.indexOf(finding) + 1;
    await page.click(`#findings tbody tr:nth-child(${row})`);
    const focused = await page.evaluate(() => {
      const tr = document.activeElement;
      const panel = tr.closest('[role="tabpanel"]');
      return { city: tr.dataset.city, found: tr.classList.contains("found"), visible: !panel.hidden };
    });
    expectEqual(focused, { city: finding.city, found: true, visible: true }, "the finding's city row");

    // Sorting by a heading and the name filter.
    await page.click("#tab-imdladl");
    await page.click("#StringGrid2 thead th:nth-child(2) button");
    const pops = (await tableRows(page, "StringGrid2")).slice(1).map((r) => Number(r[1])).filter((x) => !isNaN(x));
    expectEqual(pops, [...pops].sort((a, b) => a - b), "IMDL & ADL sorted by POP");

    // A refused file shows the native program's message.
    const refused = path.join(root, "README.md");
    await openReport(page, refused);
    const message = native(["--json", refused]).err.replace(/^zolmark-report: /, "").trim().replaceAll(refused, "README.md");
    expectEqual((await page.$eval("#message", (e) => e.textContent)).trim(), message, "the refusal's message");

    expectEqual(requests, [], "requests beyond the page's own files");

    for (const file of timed) {
      const times = [];
      for (let k = 0; k < 5; k++) {
        await openReport(page, file);
        times.push(Number(await page.evaluate(() => document.body.dataset.loadMs)));
      }
      times.sort((a, b) => a - b);
      console.log(`${path.basename(file)}: file to pages ${times[2]} ms (median of 5)`);
    }
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  if (failures) {
    console.error(`tests/web/page_test.js: ${failures} failed`);
    process.exit(1);
  }
  console.log("tests/web/page_test.js: the page shows what the native program does");
}

main().catch((e) => { console.error(e); process.exit(1); });
