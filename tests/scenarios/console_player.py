"""The game at the other end of a pipe, for the programs that write a scenario
by playing it (rival_war_author.py, level_won_author.py, newcomer_author.py).

The game runs `liege --console` on a fresh copy of the game directory; every
command sent is recorded for the script unless it is only a question the
player asks himself (what is open, what an army holds).
"""
import json
import os
import shutil
import subprocess
import tempfile


class Console:
    """The game at the other end of a pipe, and the record of what it was told."""

    def __init__(self, game_dir, seed):
        self.work = tempfile.mkdtemp()
        for name in os.listdir(game_dir):
            if name.endswith('.qz') or name == 'county.json':
                shutil.copy(os.path.join(game_dir, name), self.work)
        shutil.copytree(os.path.join(game_dir, 'localizations'), os.path.join(self.work, 'localizations'))
        os.makedirs(os.path.join(self.work, 'Save Game'))
        self.game = subprocess.Popen(
            [os.path.join(game_dir, 'liege'), '--console', '--game-dir', self.work, '--seed', str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.script = ['#! seed %d' % seed]

    def close(self):
        self.send('quit')
        self.game.stdin.close()
        self.game.wait()
        shutil.rmtree(self.work)

    def finish(self):
        """The level has ended: the programs after it read an empty input and
        end. Returns what they printed and the hand-over files left behind."""
        self.game.stdin.close()
        rest = self.game.stdout.read()
        self.game.wait()
        files = {}
        for name in ('camp.qz', 'levelinfo.qz', 'LGame.qz'):
            with open(os.path.join(self.work, name)) as f:
                files[name] = f.read().strip()
        shutil.rmtree(self.work)
        return rest, files

    def send(self, command, record=True):
        if record:
            self.script.append(command)
        self.game.stdin.write(command + '\n')
        self.game.stdin.flush()

    def comment(self, text):
        self.script.extend('# ' + line for line in text.split('\n'))

    def answer_to(self, command):
        """Reads up to the answer of `command`."""
        while True:
            line = self.game.stdout.readline()
            if not line:
                raise SystemExit('the game ended while waiting for "%s"' % command)
            answer = json.loads(line)
            if answer.get('cmd') == command:
                return answer

    def ask(self, command):
        self.send(command, record=False)
        return self.answer_to(command)

    def get(self, field):
        return self.ask('get ' + field)[field]

    def show(self, field):
        """A figure the expected output shows."""
        self.send('get ' + field)
        return self.answer_to('get ' + field)[field]

    def show_control(self, form, name):
        self.send('form %s.%s' % (form, name))
        return self.answer_to('form %s.%s' % (form, name)).get('control', {})

    def control(self, form, name):
        return self.ask('form %s.%s' % (form, name)).get('control', {})

    def top(self):
        # A bare `form` names the screen on top; the recorded script never uses it.
        return self.ask('form').get('form')


MAIN = 'Camp1Frm'


class Player:
    """A scripted lord. Each author says in `answer` how its lord answers a
    screen that is open (an end of turn under way, a question, the
    objectives...); `settle` answers until the main screen is on top again."""

    def __init__(self, console):
        self.c = console

    def settle(self):
        for _ in range(60):
            top = self.c.top()
            if top == MAIN:
                return
            if top == 'EndTurnFrm':
                # The season passing: its timers run to their end.
                self.c.send('wait')
                continue
            self.answer(top)
        raise SystemExit('a screen would not close')

    def answer(self, top):
        raise NotImplementedError

    def do(self, *commands):
        """Commands of the record, then whatever they opened is answered."""
        for command in commands:
            self.c.send(command)
        self.settle()

    def shown(self, top):
        """The controls of the screen on top that can be clicked, by name."""
        form = self.c.ask('form ' + top)
        return {k['name']: k for k in form.get('controls', []) if k['visible'] and k['enabled']}

    # What a lord presses on any screen no author answers otherwise: the first
    # of these buttons the screen shows.
    PLAIN_BUTTONS = [('OkAniBtn', None), ('Noanibtn', None), ('NoAniBtn', None), ('Okanibtn', None)]

    def press_first(self, top, shown, choices):
        """Clicks the first of `choices` (button, why or None; None entries
        are skipped) that the screen shows, with its reason as a comment. The
        battle program's results screen is read into the record first."""
        c = self.c
        for choice in choices:
            if not choice or choice[0] not in shown:
                continue
            button, why = choice
            if top == 'ResultsFrm':
                c.comment('The battle program has fought the battle; its results screen.')
                for label in ('TitleLbl', 'WeDeathLbl', 'EnemyDeathLbl'):
                    c.send('form ResultsFrm.' + label)
                    c.answer_to('form ResultsFrm.' + label)
            elif why:
                c.comment(why)
            c.send('click %s.%s' % (top, button))
            return
        raise SystemExit('nothing to answer on ' + top)
