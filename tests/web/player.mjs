// A person playing the page: the game's state report read and waited on, buttons tapped by their
// layout names, a stage's line drawn by one finger.
import assert from 'node:assert/strict';

const centre = (rect) => ({ x: rect[0] + rect[2] / 2, y: rect[1] + rect[3] / 2 });

export class Player {
  constructor(page) {
    this.page = page;
  }

  state() {
    return this.page.evaluate(() => window.zorvanta.state());
  }

  // Polls the game's state report until `check` holds; fails naming what was awaited.
  async waitFor(what, check, seconds = 20) {
    const end = Date.now() + seconds * 1000;
    let last = null;
    while (Date.now() < end) {
      last = await this.state();
      if (last && check(last)) return last;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.fail(`waited ${seconds} s for ${what}; last state: ${JSON.stringify(last)?.slice(0, 2000)}`);
  }

  // Taps a button once it is at rest (buttons that slide or bounce in are tapped where they stop),
  // the finger down for two frames as a person's is: a press and release inside one frame may
  // reach the game as neither.
  async tapButton(name) {
    const find = (s) => (s.buttons || []).find((b) => b.name === name && b.enabled);
    let shown = await this.waitFor(`the button ${name}`, find);
    for (;;) {
      const next = await this.waitFor(`the button ${name} a frame later`, (s) => s.frame > shown.frame && find(s));
      if (JSON.stringify(find(next).rect) === JSON.stringify(find(shown).rect)) break;
      shown = next;
    }
    const { x, y } = centre(find(shown).rect);
    await this.page.touchscreen.touchStart(x, y);
    const pressed = (await this.state()).frame;
    await this.waitFor('two frames of the finger down', (s) => s.frame >= pressed + 2);
    await this.page.touchscreen.touchEnd();
  }

  // A screen fades in over half a second and takes no touches meanwhile, as on the desktop: a
  // person looks at it for a moment first. `check` tells the screen is there.
  async settle(what, check) {
    const shown = await this.waitFor(what, check);
    await this.waitFor(`a second on ${what}`, (s) => s.time >= shown.time + 1);
  }

  // Polls the state for up to `seconds`; the last state, and whether `check` held.
  async within(seconds, check) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const last = await this.state();
      if (check(last)) return true;
      if (Date.now() > end) return false;
      await new Promise((resolve) => setTimeout(resolve, 30));
    }
  }

  // One finger through every cell in the solution's order, each move once the line has taken the
  // one before (the game reads a finger's latest place once a frame, as it moves). A screen that
  // has just come in may still be fading in, which takes no touches: the finger then lifts and
  // tries again.
  async drawLine() {
    const { touchscreen } = this.page;
    const shown = await this.waitFor('the stage to take touches', (s) => s.game?.state === 'Play' && s.cells?.length > 0);
    const cells = [...shown.cells].sort((a, b) => a.order - b.order);
    const lineHas = (n) => (s) => s.game?.line >= n || s.game?.state === 'Complete';
    for (let attempt = 0; ; ++attempt) {
      let at = centre(cells[0].rect);
      await touchscreen.touchStart(at.x, at.y);
      at = centre(cells[1].rect);
      await touchscreen.touchMove(at.x, at.y);
      if (await this.within(1, lineHas(2))) break;
      await touchscreen.touchEnd();
      assert.ok(attempt < 10, 'the stage never took the finger');
    }
    for (const [index, cell] of cells.entries()) {
      if (index < 2) continue;
      const at = centre(cell.rect);
      await touchscreen.touchMove(at.x, at.y);
      assert.ok(await this.within(5, lineHas(index + 1)), `the line takes cell ${index + 1}`);
    }
    await touchscreen.touchEnd();
  }

  async completeStage(level) {
    await this.settle(`stage ${level}`, (s) => s.scene === 'Game' && s.game?.level === level && s.game.state === 'Play');
    await this.drawLine();
    return this.waitFor('the level complete dialog', (s) => s.dialogs?.includes('LevelComplete'));
  }
}
